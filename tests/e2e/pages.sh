#!/usr/bin/env bash
# The real program on a real X display, driven by mouse and keyboard: after the welcome box every
# page button of the menu opens its page at its client size in pixels (stored twips / 15), the four
# next-page buttons open their specification sheets and "上一頁" comes back, every back button returns
# to the menu, and "離開" with Yes and OK ends the program with status 0 within three seconds.
# Usage: pages.sh PATH_TO_DRAVELIN
set -euo pipefail
program=$1

source "$(dirname "$0")/display.sh"

# Waits up to 10 s until $2 visible windows are on the display (one by default), one of them titled
# exactly $1; prints its id.
wait_shown() {
    local ids
    for _ in $(seq 100); do
        ids=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null || true)
        if [ -n "$ids" ] && [ "$(xdotool search --onlyvisible --name '.' 2>/dev/null | wc -l)" = "${2:-1}" ]; then
            echo "$ids"
            return 0
        fi
        sleep 0.1
    done
    return 1
}

click() { xdotool mousemove --sync --window "$1" "$2" "$3" click 1; }

# Opens a window from window $1 by a click at $2,$3 and checks that the window titled $4 alone is
# shown with a client area of $5 x $6 pixels; prints its id.
open_by_click() {
    local id
    click "$1" "$2" "$3"
    id=$(wait_shown "$4") || fail "the click at $2,$3 did not bring up $4 alone"
    expect_size "$id" "$4" "$5" "$6"
    echo "$id"
}

start_program "$program"

welcome=$(wait_shown "Dravelin") || fail "no welcome box"
press "$welcome" Return
menu=$(wait_shown "Orlesk") || fail "no menu after the welcome box"
expect_size "$menu" Orlesk 572 460

# Each row: the menu button's centre; the page's title and client size; the centre of its back
# button (of a part that the scroll bars leave uncovered); for a page with a specification sheet,
# the centre of its next-page button, the sheet's title and client size and the centre of the
# sheet's "上一頁". Form1's buttons lie under its vertical bar at the stored size: it follows below.
pages=(
    "112 92|Form1|798 646|640 600"
    "432 92|Form2|675 508|637 356"
    "112 164|Form3|683 536|640 428|488 428|Form4|681 559|596 516"
    "432 164|Form4|436 325|348 288"
    "112 236|F355|843 643|688 492|536 492|Form5|531 541|464 36"
    "112 308|MotoRex|763 532|728 40|728 104|Form7|655 569|560 540"
    "432 308|2005 Lexus LS 430 4\.3 豪華型|739 523|544 400"
    "112 380|Form3|736 473|588 276"
    "276 92|Form8|531 339|460 300"
)

for row in "${pages[@]}"; do
    IFS='|' read -r button title size back next sheet sheetsize previous <<<"$row"
    page=$(open_by_click "$menu" $button "$title" $size)
    if [ -n "$next" ]; then
        form=$(open_by_click "$page" $next "$sheet" $sheetsize)
        open_by_click "$form" $previous "$title" $size >/dev/null
    fi
    open_by_click "$page" $back Orlesk 572 460 >/dev/null
done

# Form1 at its stored size: the focus starts on the corner box; five presses of Tab reach
# "下一頁", which Enter presses although the vertical bar covers it.
page=$(open_by_click "$menu" 432 236 "SUBARU Impreza 22B " 733 521)
xdotool windowfocus --sync "$page"
xdotool key --clearmodifiers Tab Tab Tab Tab Tab Return
form=$(wait_shown Form6) || fail "Tab and Enter on Form1 did not open Form6"
expect_size "$form" Form6 847 445
page=$(open_by_click "$form" 228 404 "SUBARU Impreza 22B " 733 521)
# Dragged wider, the page shows its back button beside the vertical bar.
xdotool windowsize --sync "$page" 900 600
open_by_click "$page" 792 96 Orlesk 572 460 >/dev/null

click "$menu" 432 380
question=$(wait_shown "謝謝您ㄉ光臨" 2) || fail "離開 did not open the exit question"
press "$question" Return
goodbye=$(wait_shown "結束" 2) || fail "Yes did not show the goodbye box"
press "$goodbye" Return

expect_exit_zero

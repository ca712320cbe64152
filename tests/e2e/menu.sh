#!/usr/bin/env bash
# The real program on a real X display: the welcome box comes first and alone, then the menu with its
# title and client size; Enter opens the exit question, Yes and OK end the program with status 0.
# Usage: menu.sh PATH_TO_DRAVELIN [SCREENSHOT_DIR]
set -euo pipefail
program=$1
shots=${2:-}

# Xvfb picks a free display itself and writes its number to the pipe.
displayfile=$(mktemp)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -dpi 96 -nolisten tcp 3>"$displayfile" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do [ -s "$displayfile" ] && break; sleep 0.1; done
[ -s "$displayfile" ] || { echo "FAIL: Xvfb did not start" >&2; kill "$xvfb"; exit 1; }
export DISPLAY=":$(head -n 1 "$displayfile")"
rm -f "$displayfile"
app=
cleanup() {
    [ -n "$app" ] && kill "$app" 2>/dev/null || true
    kill "$xvfb" 2>/dev/null || true
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Waits up to 10 s for a visible window whose title is exactly $1 and prints its id.
wait_window() {
    for _ in $(seq 100); do
        if id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1) && [ -n "$id" ]; then
            echo "$id"
            return 0
        fi
        sleep 0.1
    done
    return 1
}

visible() { xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1; }

press() {
    xdotool windowfocus --sync "$1"
    xdotool key --clearmodifiers "$2"
}

shot() { [ -z "$shots" ] || import -window root "$shots/$1.png"; }

for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
xdpyinfo >/dev/null 2>&1 || fail "Xvfb did not start"

QT_QPA_PLATFORM=xcb "$program" &
app=$!

welcome=$(wait_window "Dravelin") || fail "no welcome box"
visible "Orlesk" && fail "the menu is visible while the welcome box is open"
shot welcome
press "$welcome" Return

menu=$(wait_window "Orlesk") || fail "no menu after the welcome box"
geometry=$(xwininfo -id "$menu")
width=$(awk '/Width:/ {print $2}' <<<"$geometry")
height=$(awk '/Height:/ {print $2}' <<<"$geometry")
[ "$width" = 572 ] && [ "$height" = 460 ] || fail "menu client area is ${width}x${height}, not 572x460"
sleep 0.3
shot menu

press "$menu" Return
question=$(wait_window "謝謝您ㄉ光臨") || fail "Enter on the menu did not open the exit question"
shot question
press "$question" Return
goodbye=$(wait_window "結束") || fail "Yes did not show the goodbye box"
press "$goodbye" Return

for _ in $(seq 30); do
    if ! kill -0 "$app" 2>/dev/null; then
        wait "$app" && status=0 || status=$?
        app=
        [ "$status" = 0 ] || fail "the program exited with status $status"
        echo "1 passed, 0 failed"
        exit 0
    fi
    sleep 0.1
done
fail "the program did not end within three seconds of the goodbye box"

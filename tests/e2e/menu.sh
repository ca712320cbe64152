#!/usr/bin/env bash
# The real program on a real X display: the welcome box comes first and alone, then the menu with its
# title and client size; Enter opens the exit question, which Escape leaves open, and Yes and OK end the
# program with status 0.
# Usage: menu.sh PATH_TO_DRAVELIN [SCREENSHOT_DIR]
# ANSWER_YES is the key that answers Yes: Return (the default button) unless it names another,
# such as the mnemonic of Yes in the user's language.
set -euo pipefail
program=$1
shots=${2:-}
answer_yes=${ANSWER_YES:-Return}

source "$(dirname "$0")/display.sh"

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

shot() { [ -z "$shots" ] || import -window root "$shots/$1.png"; }

start_program "$program"

welcome=$(wait_window "Dravelin") || fail "no welcome box"
visible "Orlesk" && fail "the menu is visible while the welcome box is open"
shot welcome
press "$welcome" Return

menu=$(wait_window "Orlesk") || fail "no menu after the welcome box"
expect_size "$menu" Orlesk 572 460
sleep 0.3
shot menu

press "$menu" Return
question=$(wait_window "謝謝您ㄉ光臨") || fail "Enter on the menu did not open the exit question"
shot question
# Only Yes or No answers the question: Escape leaves it open, and no other box comes.
press "$question" Escape
sleep 0.5
visible "謝謝您ㄉ光臨" || fail "Escape closed the exit question"
visible "返回" && fail "Escape answered the exit question with No"
press "$question" "$answer_yes"
goodbye=$(wait_window "結束") || fail "$answer_yes did not answer the exit question with Yes"
press "$goodbye" Return

expect_exit_zero

# Sourced by the end-to-end tests: a private Xvfb display, the program started on it with the xcb
# platform, and the few ways a test drives and checks it.

# Xvfb picks a free display itself and writes its number to the pipe.
displayfile=$(mktemp)
xvfblog=$(mktemp)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -dpi 96 -nolisten tcp 3>"$displayfile" >"$xvfblog" 2>&1 &
xvfb=$!
for _ in $(seq 100); do [ -s "$displayfile" ] && break; sleep 0.1; done
[ -s "$displayfile" ] || { echo "FAIL: Xvfb did not start:" >&2; cat "$xvfblog" >&2; kill "$xvfb"; exit 1; }
export DISPLAY=":$(head -n 1 "$displayfile")"
rm -f "$displayfile"
app=
applog=$(mktemp)
cleanup() {
    [ -n "$app" ] && kill "$app" 2>/dev/null || true
    kill "$xvfb" 2>/dev/null || true
    rm -f "$xvfblog" "$applog"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

start_program() {
    for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
    xdpyinfo >/dev/null 2>&1 || fail "display $DISPLAY does not answer: $(cat "$xvfblog")"
    # PROGRAM_LANGUAGE, where set, is the user's language for messages (LANGUAGE). The C library
    # has no locale for it here, so the rest stays C.UTF-8, in which Xlib writes the windows'
    # Chinese titles as the X tools read them.
    env QT_QPA_PLATFORM=xcb ${PROGRAM_LANGUAGE:+LANGUAGE="$PROGRAM_LANGUAGE" LC_ALL=C.UTF-8} \
        "$1" 2>"$applog" &
    app=$!
}

press() {
    xdotool windowfocus --sync "$1"
    xdotool key --clearmodifiers "$2"
}

# The window $1 titled $2 must have a client area of $3 x $4 pixels.
expect_size() {
    local geometry width height
    geometry=$(xwininfo -id "$1")
    width=$(awk '/Width:/ {print $2}' <<<"$geometry")
    height=$(awk '/Height:/ {print $2}' <<<"$geometry")
    [ "$width" = "$3" ] && [ "$height" = "$4" ] || fail "$2 has a client area of ${width}x${height}, not $3x$4"
}

# After the goodbye box: the program must end by itself, with status 0, within three seconds,
# having written nothing to stderr but Qt's note on the missing runtime directory.
expect_exit_zero() {
    local status
    for _ in $(seq 30); do
        if ! kill -0 "$app" 2>/dev/null; then
            wait "$app" && status=0 || status=$?
            app=
            [ "$status" = 0 ] || fail "the program exited with status $status: $(cat "$applog")"
            ! grep -v -q "XDG_RUNTIME_DIR not set" "$applog" || fail "the program wrote to stderr: $(cat "$applog")"
            echo "1 passed, 0 failed"
            exit 0
        fi
        sleep 0.1
    done
    fail "the program did not end within three seconds of the goodbye box"
}

#!/usr/bin/env bash
# Starts the built program on the X display it is given (an Xvfb server without a window
# manager), waits for its window, screenshots it, checks the picture and the title, then
# closes the window as a window manager would and checks that the program ends cleanly.
# Starts it once more and ends it the child's way, a click on おしまい, with the same check.
#
# Usage: check_program_window.sh PROGRAM CLOSE_WINDOW_HELPER SCREENSHOT
set -euo pipefail

readonly TITLE='Kelvora！！'
readonly CLIENT_SIZE=1129x619
# The row of step buttons, (10, 332) to (400, 357) in dialog units, in pixels.
readonly BUTTON_ROW=741x43+19+564
# A window with controls and text has many colours; a blank one has one or two.
readonly MIN_COLOURS=8
# Text is dark; the dialog background is light grey.
readonly MAX_TEXT_GREY=0.35
# The centre of おしまい, (520, 342) to (557, 356) in dialog units, in pixels.
readonly OK_BUTTON_X=1023
readonly OK_BUTTON_Y=593
# Bounds on every wait, so a hung program cannot hang the suite.
readonly WINDOW_TIMEOUT=30
readonly PAINT_TIMEOUT=15
readonly EXIT_TIMEOUT=15

if [[ $# -ne 3 || -z ${DISPLAY:-} ]]; then
    echo "usage: $0 PROGRAM CLOSE_WINDOW_HELPER SCREENSHOT (with DISPLAY set)" >&2
    exit 2
fi
program=$1
close_window=$2
screenshot=$3

for tool in xdotool xprop import convert identify; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing" >&2; exit 1; }
done

tmp=$(mktemp -d)
export XDG_RUNTIME_DIR=$tmp/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
# The program keeps its practice record in a folder of its own for the test, never the user's.
export PLUMORA_DATA_DIR=$tmp/data
pid=''
log=$tmp/log
failures=0

cleanup() {
    if [[ -n $pid ]] && kill -0 "$pid" 2>/dev/null; then
        kill -KILL "$pid" 2>/dev/null || true
    fi
    rm -rf "$tmp"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

show_log_and_exit() {
    echo "--- program output ---"
    cat "$log"
    exit 1
}

# Starts the program with its output in $log and sets win to its window.
start_program() {
    "$program" >"$log" 2>&1 &
    pid=$!
    win=$(timeout "$WINDOW_TIMEOUT" xdotool search --sync --onlyvisible --name "^${TITLE}\$" \
        2>/dev/null | head -n 1 || true)
    if [[ -z $win ]]; then
        fail "no visible window named '$TITLE' within ${WINDOW_TIMEOUT}s"
        show_log_and_exit
    fi
    echo "window $win"
}

# Waits until the program has ended, after `how`, and checks its exit status is 0.
expect_clean_exit() {
    local how=$1
    local deadline=$((SECONDS + EXIT_TIMEOUT))
    while kill -0 "$pid" 2>/dev/null && ((SECONDS < deadline)); do
        sleep 0.1
    done
    if kill -0 "$pid" 2>/dev/null; then
        fail "program still running ${EXIT_TIMEOUT}s after $how"
        show_log_and_exit
    fi
    local status=0
    wait "$pid" || status=$?
    pid=''
    ((status == 0)) || fail "program exited with status $status after $how"
}

start_program

# The title exactly, in the UTF-8 property and in the legacy one.
for property in _NET_WM_NAME WM_NAME; do
    name=$(xprop -id "$win" -notype "$property")
    [[ $name == "$property = \"$TITLE\"" ]] || fail "title is not '$TITLE': $name"
done

# The window is mapped before its first paint has reached the server: take screenshots until
# one shows the controls or the bound has passed.
colours=0
darkest=1
deadline=$((SECONDS + PAINT_TIMEOUT))
while :; do
    if import -window "$win" "$screenshot" 2>"$tmp/import.log"; then
        colours=$(identify -format '%k' "$screenshot")
        darkest=$(convert "$screenshot" -crop "$BUTTON_ROW" +repage -colorspace Gray \
            -format '%[fx:minima]' info:)
        if ((colours >= MIN_COLOURS)) && awk -v d="$darkest" -v m="$MAX_TEXT_GREY" \
            'BEGIN { exit !(d <= m) }'; then
            break
        fi
    fi
    if ((SECONDS >= deadline)); then
        cat "$tmp/import.log"
        break
    fi
    sleep 0.2
done
size=$(identify -format '%wx%h' "$screenshot" 2>/dev/null || echo none)
echo "screenshot $screenshot: $size, $colours colours, darkest grey $darkest in the step buttons"
[[ $size == "$CLIENT_SIZE" ]] || fail "screenshot is $size, not $CLIENT_SIZE"
((colours >= MIN_COLOURS)) || fail "only $colours colours: the window looks blank"
awk -v d="$darkest" -v m="$MAX_TEXT_GREY" 'BEGIN { exit !(d <= m) }' ||
    fail "no dark text pixels in the step buttons (darkest grey $darkest)"

"$close_window" "$win" || fail "could not send WM_DELETE_WINDOW to $win"
expect_clean_exit "the close request"
if ((failures > 0)); then
    show_log_and_exit
fi
echo "window '$TITLE' shown, painted and closed; exit status 0"

# The second run: a real click, through XTEST, once the window shows its controls.
log=$tmp/log-ok-button
start_program
deadline=$((SECONDS + PAINT_TIMEOUT))
until import -window "$win" "$tmp/second.png" 2>/dev/null &&
    (($(identify -format '%k' "$tmp/second.png") >= MIN_COLOURS)); do
    if ((SECONDS >= deadline)); then
        fail "the second window was not painted within ${PAINT_TIMEOUT}s"
        show_log_and_exit
    fi
    sleep 0.2
done
xdotool mousemove --sync --window "$win" "$OK_BUTTON_X" "$OK_BUTTON_Y" click 1 ||
    fail "could not click おしまい at $OK_BUTTON_X,$OK_BUTTON_Y in $win"
expect_clean_exit "a click on おしまい"
if ((failures > 0)); then
    show_log_and_exit
fi
echo "PASS: window '$TITLE' shown, painted and closed; おしまい ends it; exit status 0 both times"

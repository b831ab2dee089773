#!/bin/sh
# Presses keys in a private Xvfb at the probe's window and checks that the
# Cyrillic reader delivers each в press exactly once, that Latin keys stay
# with the windowing library, and that the library itself does not turn the
# Cyrillic key into a game key.
#
#   keyboard_x11_probe.sh path/to/keyboard_x11_probe
#
# Needs Xvfb and xdotool. Exits 0 on success, 1 on a failed check, 77 when
# Xvfb or xdotool is missing.
set -u

probe=${1:?usage: keyboard_x11_probe.sh path/to/keyboard_x11_probe}
command -v Xvfb >/dev/null 2>&1 || { echo "SKIP: no Xvfb"; exit 77; }
command -v xdotool >/dev/null 2>&1 || { echo "SKIP: no xdotool"; exit 77; }

# Mesa's GL leaves a few allocations behind at exit, in any freeglut program;
# a sanitizer build would report them as the probe's failure.
ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}
export ASAN_OPTIONS

work=$(mktemp -d)
xvfb_pid=
probe_pid=
cleanup() {
    [ -n "$probe_pid" ] && kill "$probe_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# Polls until the command succeeds, at most about 5 seconds.
wait_for() {
    tries=0
    until "$@"; do
        tries=$((tries + 1))
        [ $tries -ge 100 ] && return 1
        sleep 0.05
    done
}

# Xvfb picks a free display number itself and writes it once it accepts
# connections.
Xvfb -displayfd 3 -screen 0 640x480x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
display_known() { [ -s "$work/display" ]; }
wait_for display_known || { echo "FAIL: Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
DISPLAY=:$(cat "$work/display")
export DISPLAY

# Starts the probe (locale $1, further arguments for the probe) and waits
# until it watches its window; sets $window.
start_probe() {
    locale=$1
    shift
    : >"$work/out"
    LC_ALL=$locale "$probe" 5 "$@" >"$work/out" 2>"$work/probe.log" &
    probe_pid=$!
    ready() { grep -q '^ready ' "$work/out" || ! kill -0 "$probe_pid" 2>/dev/null; }
    wait_for ready
    window=$(sed -n 's/^ready //p' "$work/out")
    if [ -z "$window" ]; then
        echo "FAIL: the probe did not get ready ($locale)"
        cat "$work/out" "$work/probe.log"
        exit 1
    fi
}

# Esc ends the probe shortly after; wait for it so that all output is in.
stop_probe() {
    xdotool key --window "$window" Escape 2>>"$work/xdotool.log"
    gone() { ! kill -0 "$probe_pid" 2>/dev/null; }
    wait_for gone || fail "the probe did not end on Esc"
    wait "$probe_pid" 2>/dev/null
    status=$?
    probe_pid=
    if [ "$status" -ne 0 ]; then
        fail "the probe exited with $status"
        cat "$work/probe.log"
    fi
}

count() { grep -c -x "$1" "$work/out"; }

expect_count() {
    got=$(count "$2")
    [ "$got" -eq "$1" ] || fail "$label: expected $1 of '$2', got $got"
}

# Bytes of the game keys: D A W Q E R F J K L U I O in Latin and Cyrillic,
# both cases.
game_bytes=" 100 68 97 65 119 87 113 81 101 69 114 82 102 70 106 74 107 75 108 76 117 85 105 73 111 79
 226 194 244 212 246 214 233 201 243 211 234 202 224 192 238 206 235 203 228 196 227 195 248 216 249 217 "

check_glut_gives_no_game_key() {
    for byte in $(sed -n 's/^glut \(down\|up\) //p' "$work/out" | sort -u); do
        [ "$byte" = 100 ] && continue  # the d that was pressed
        case $game_bytes in
            *" $byte "*) fail "$label: the windowing library delivered game key byte $byte" ;;
        esac
    done
}

# в and В sit on a key of their own, as with a Russian layout. (Left to
# itself xdotool would bind a spare key only for the moment of each event,
# which races with the reader's keymap on a loaded machine.) In the C locale
# the library delivers nothing for в; in C.UTF-8 the lead byte of its UTF-8
# form.
for locale in C C.UTF-8; do
    label=$locale
    start_probe "$locale" --bind-ve
    xdotool key --window "$window" Cyrillic_ve 2>>"$work/xdotool.log"
    xdotool key --window "$window" d 2>>"$work/xdotool.log"
    xdotool key --window "$window" shift+Cyrillic_ve 2>>"$work/xdotool.log"
    stop_probe
    echo "--- $label"
    cat "$work/out"

    expect_count 1 "x11 down 226"
    expect_count 1 "x11 up 226"
    expect_count 1 "x11 down 194"
    expect_count 1 "x11 up 194"
    expect_count 4 "x11 .*"
    expect_count 1 "glut down 100"
    expect_count 1 "glut up 100"
    check_glut_gives_no_game_key
done

# в held on a key of its own: the server auto-repeats it. The repeats come
# as presses; the releases between them are not passed on, so the only
# release is the last line from the reader.
label="held key"
start_probe C --bind-ve
xdotool mousemove --window "$window" 10 10 2>>"$work/xdotool.log"
xdotool keydown Cyrillic_ve 2>>"$work/xdotool.log"
sleep 1.2
xdotool keyup Cyrillic_ve 2>>"$work/xdotool.log"
stop_probe
echo "--- $label"
uniq -c "$work/out"

downs=$(count "x11 down 226")
[ "$downs" -ge 3 ] || fail "$label: expected repeated presses of 226, got $downs"
expect_count 1 "x11 up 226"
last=$(grep '^x11 ' "$work/out" | tail -n 1)
[ "$last" = "x11 up 226" ] || fail "$label: the reader's last line is '$last'"
expect_count "$((downs + 1))" "x11 .*"
check_glut_gives_no_game_key

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
echo "all checks passed"

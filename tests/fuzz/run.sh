#!/bin/sh
# Runs a fuzz target for the test command.
#   run.sh replay KIND TARGET CORPUS          every input of the corpus once
#   run.sh campaign KIND TARGET CORPUS WORK   fuzz from the corpus for
#       $VELMORA_FUZZ_SECONDS seconds (default 30; 0 skips the campaign);
#       new inputs and any crashing one are kept in WORK
# KIND is libfuzzer or replay (a target without libFuzzer only replays).
mode=$1 kind=$2 target=$3 corpus=$4 work=$5
# a hang is an input that takes 25 s (one takes milliseconds)
limits="-timeout=25 -rss_limit_mb=2048"
case $mode in
replay)
    exec "$target" -runs=0 $limits "$corpus"
    ;;
campaign)
    seconds=${VELMORA_FUZZ_SECONDS:-30}
    [ "$kind" = libfuzzer ] && [ "$seconds" -gt 0 ] || exit 77
    rm -rf "$work"
    mkdir -p "$work/corpus"
    # the game's own messages are silenced; libFuzzer still reports
    exec "$target" -max_total_time="$seconds" $limits -print_final_stats=1 -close_fd_mask=3 \
        -artifact_prefix="$work/" "$work/corpus" "$corpus"
    ;;
esac
echo "usage: run.sh replay|campaign KIND TARGET CORPUS [WORK]" >&2
exit 2

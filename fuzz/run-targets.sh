#!/bin/sh
# Runs every fuzz target built in BUILD/fuzz for SECONDS each, all at once,
# starting from the seed corpus in fuzz/corpus/<name>/.  New inputs go to
# BUILD/fuzz-work/<name>/, findings to BUILD/fuzz-findings/, logs to
# BUILD/fuzz-logs/.  Prints one summary line per target and fails when any
# target found something.
set -u
build=$1
seconds=$2
here=$(cd "$(dirname "$0")" && pwd)
work=$build/fuzz-work
findings=$build/fuzz-findings
logs=$build/fuzz-logs
mkdir -p "$work" "$findings" "$logs"

pids=""
for exe in "$build"/fuzz/*_fuzz; do
    name=$(basename "$exe" _fuzz)
    mkdir -p "$work/$name"
    dict=""
    [ -f "$here/$name.dict" ] && dict="-dict=$here/$name.dict"
    "$exe" "$work/$name" "$here/corpus/$name" $dict -max_total_time="$seconds" -timeout=10 \
        -print_final_stats=1 -artifact_prefix="$findings/$name-" >"$logs/$name.log" 2>&1 &
    pids="$pids $!:$name"
done

failed=0
for entry in $pids; do
    pid=${entry%%:*}
    name=${entry#*:}
    if wait "$pid"; then result=ok; else result=FINDING; failed=1; fi
    log=$logs/$name.log
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
    cov=$(grep -o 'cov: [0-9]*' "$log" | tail -n 1)
    ft=$(grep -o 'ft: [0-9]*' "$log" | tail -n 1)
    printf '%-12s %-8s runs %-10s %s %s (log %s)\n' "$name" "$result" "${runs:-?}" "$cov" "$ft" "$log"
done
if [ "$failed" != 0 ]; then
    echo "fuzzing found inputs that break the code; see $findings and the logs" >&2
    for log in "$logs"/*.log; do
        grep -q -e 'ERROR: libFuzzer' -e 'ERROR: AddressSanitizer' -e 'runtime error' -e 'invariant broken' "$log" &&
            { echo "--- $log"; grep -m 20 -e ERROR -e 'runtime error' -e 'invariant' -e '#[0-9] 0x' "$log"; }
    done
    exit 1
fi

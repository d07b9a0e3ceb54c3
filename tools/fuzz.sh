#!/usr/bin/env bash
# Runs every fuzz target of a SEAL_FUZZ build for a bounded time:
#   tools/fuzz.sh <fuzz build folder> [seconds per target] [target...]
# Each target starts from the generated inputs (make_fuzz_seeds) plus the kept inputs of
# tests/fuzz/regressions/<target>/ and grows its corpus in <build>/corpus/<target>/.
# A finding (crash, sanitizer report, leak, hang, memory blow-up) is written to
# <build>/findings/<target>/; the script prints its path and fails.
set -euo pipefail
src="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$(cd "${1:?usage: fuzz.sh <fuzz build folder> [seconds] [target...]}" && pwd)"
seconds="${2:-75}"
shift $(( $# >= 2 ? 2 : 1 ))
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(itemlist docfile picture)

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1:allocator_may_return_null=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$src/tests/fuzz/lsan.supp:print_suppressions=0"

# The seed maker is built with the same sanitizers and meets the same system libraries.
seeds="$build/seeds"
rm -rf "$seeds"
"$build/tests/fuzz/make_fuzz_seeds" "$seeds"

# LeakSanitizer's tracer can itself fault while it stops the threads at exit (seen with
# Qt's pooled image threads): the run finished, no sanitizer reported a fault, and only the
# final check broke. A leak, a crash or a report of any sanitizer reads otherwise.
exit_check_faulted() {
    grep -q '^Done [0-9]* runs' "$1" \
        && grep -q 'LeakSanitizer has encountered a fatal error' "$1" \
        && ! grep -qE 'ERROR: (Address|Leak|UndefinedBehavior)Sanitizer|runtime error|deadly signal|ERROR: libFuzzer' "$1"
}

failed=0
for target in "${targets[@]}"; do
    corpus="$build/corpus/$target"
    findings="$build/findings/$target"
    mkdir -p "$corpus" "$findings"
    kept=()
    [ -d "$src/tests/fuzz/regressions/$target" ] && kept=("$src/tests/fuzz/regressions/$target")
    log="$build/fuzz-$target.log"
    echo "-- fuzz_$target: ${seconds} s (log $log)"
    status=0
    "$build/tests/fuzz/fuzz_$target" "$corpus" "$seeds/$target" "${kept[@]}" \
        -max_total_time="$seconds" -timeout=30 -rss_limit_mb=3072 -max_len=65536 \
        -print_final_stats=1 -artifact_prefix="$findings/" >"$log" 2>&1 || status=$?
    if [ "$status" -ne 0 ] && exit_check_faulted "$log"; then
        # Nothing in the inputs is at fault (libFuzzer wrote the empty input): the leak
        # check at exit is made again over the corpus this run grew.
        echo "   the sanitizer's own leak check faulted at exit; checking the corpus again"
        find "$findings" -type f -empty -name 'crash-*' -delete
        log="$build/fuzz-$target-again.log"
        status=0
        "$build/tests/fuzz/fuzz_$target" "$corpus" -runs=0 -timeout=30 -rss_limit_mb=3072 -print_final_stats=1 \
            -max_len=65536 -artifact_prefix="$findings/" >"$log" 2>&1 || status=$?
    fi
    grep -E '^stat::number_of_executed_units' "$log" | sed "s/^/   /" || true
    # slow-unit-* files only note inputs slower than 10 s; they are not findings.
    found=$(find "$findings" -type f ! -name 'slow-unit-*' | sort)
    if [ "$status" -ne 0 ] || [ -n "$found" ]; then
        failed=1
        echo "!! fuzz_$target found a fault (exit $status); last lines of $log:"
        tail -n 40 "$log"
        for f in $found; do
            echo "!! input: $f"
        done
    fi
done
exit $failed

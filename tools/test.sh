#!/usr/bin/env bash
# Installs what is missing, builds the whole tree and runs every test headless through CTest,
# twice: a normal build in build/, then a build with AddressSanitizer and
# UndefinedBehaviorSanitizer in build-asan/ (override with BUILD_DIR, ASAN_BUILD_DIR, JOBS).
# A third run builds the fuzz targets with clang in build-fuzz/ (FUZZ_BUILD_DIR) and runs
# each for FUZZ_SECONDS (75) from the generated starting inputs. All three runs must pass;
# a fuzz finding prints the path of the input that found it.
set -euo pipefail
src="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${BUILD_DIR:-$src/build}"
asan_build="${ASAN_BUILD_DIR:-$src/build-asan}"
fuzz_build="${FUZZ_BUILD_DIR:-$src/build-fuzz}"
fuzz_seconds="${FUZZ_SECONDS:-75}"
jobs="${JOBS:-$(getconf _NPROCESSORS_ONLN 2>/dev/null || echo 4)}"

"$src/tools/setup-debian.sh"

echo "== Run 1: normal build"
cmake -S "$src" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" --parallel "$jobs"
(cd "$build" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$jobs")

echo "== Run 2: AddressSanitizer and UndefinedBehaviorSanitizer"
cmake -S "$src" -B "$asan_build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSEAL_SANITIZE=ON \
    -DSEAL_BUILD_BENCH=OFF
cmake --build "$asan_build" --parallel "$jobs"
(cd "$asan_build" && \
    QT_QPA_PLATFORM=offscreen \
    ASAN_OPTIONS="detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1" \
    UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
    ctest --output-on-failure --parallel "$jobs")

echo "== Run 3: fuzz targets, ${fuzz_seconds} s each"
CC=clang CXX=clang++ cmake -S "$src" -B "$fuzz_build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSEAL_FUZZ=ON
cmake --build "$fuzz_build" --parallel "$jobs"
"$src/tools/fuzz.sh" "$fuzz_build" "$fuzz_seconds"

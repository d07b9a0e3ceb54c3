#!/usr/bin/env bash
# Installs what is missing, builds the whole tree and runs every test headless through CTest.
# Build folder: build/ beside the sources (override with BUILD_DIR).
set -euo pipefail
src="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${BUILD_DIR:-$src/build}"
jobs="$(getconf _NPROCESSORS_ONLN 2>/dev/null || echo 4)"

"$src/tools/setup-debian.sh"

cmake -S "$src" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" --parallel "$jobs"
(cd "$build" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$jobs")

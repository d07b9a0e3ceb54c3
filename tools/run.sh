#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it.
set -euo pipefail
src="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${BUILD_DIR:-$src/build}"
jobs="$(getconf _NPROCESSORS_ONLN 2>/dev/null || echo 4)"

"$src/tools/setup-debian.sh"
cmake -S "$src" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" --parallel "$jobs" --target sealdesigner
exec "$build/app/sealdesigner" "$@"

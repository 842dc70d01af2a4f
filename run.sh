#!/usr/bin/env bash
# Installs what the program needs, builds it and starts it. A build/ that ./test.sh configured
# keeps its tests; a new one is configured without them.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh
new_build=()
[ -f build/CMakeCache.txt ] || new_build=(-DSCHEMES_TESTS=OFF)
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo "${new_build[@]}" >/dev/null
cmake --build build -j"$(nproc)" --target schemes
exec build/schemes "$@"

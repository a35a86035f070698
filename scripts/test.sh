#!/usr/bin/env bash
# Builds everything and runs every test suite, then the benchmarks once.
# With --sanitize the suites are built and run under AddressSanitizer and
# UndefinedBehaviorSanitizer in their own build directory.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/deps.sh"
build="$here/build-test"
flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
if [ "${1:-}" = "--sanitize" ]; then
  build="$here/build-sanitize"
  flags=(-DCMAKE_BUILD_TYPE=Debug -DIR_SANITIZE=ON -DIR_BUILD_BENCH=OFF)
  export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
fi
cmake -S "$here" -B "$build" "${flags[@]}" >/dev/null
cmake --build "$build" --parallel "$(nproc)"
export QT_QPA_PLATFORM=offscreen
(cd "$build" && ctest --output-on-failure --parallel "$(nproc)" --timeout 300)
if [ "${1:-}" != "--sanitize" ] && [ -x "$build/bin/ir_bench" ]; then
  "$build/bin/ir_bench" --benchmark_min_time=0.2
fi

#!/usr/bin/env bash
# Builds the fuzz targets with clang and libFuzzer (address and undefined-
# behaviour sanitizers) in build-fuzz and runs each for a bounded time.
#   KX_FUZZ_SECONDS   seconds per target (default 20)
#   arguments         target names (default: every target), e.g. link_reply
# Each target reads build-fuzz/corpus/<target> first (new inputs go there) and
# the committed seeds in tests/fuzz/corpus/<target> second; a finding is
# written to build-fuzz/findings/ and ends the run with a failure.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${KX_FUZZ_SECONDS:-20}

CXX=clang++-14 cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKX_FUZZ=ON >/dev/null
cmake --build build-fuzz -j "$(nproc)"

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for seeds in tests/fuzz/corpus/*/; do targets+=("$(basename "$seeds")"); done
fi

mkdir -p build-fuzz/findings
passed=0
failed=0
for t in "${targets[@]}"; do
  mkdir -p "build-fuzz/corpus/$t"
  echo "fuzz_$t: ${seconds} s"
  if build-fuzz/tests/fuzz/fuzz_$t -max_total_time="$seconds" -print_final_stats=0 \
      -artifact_prefix="build-fuzz/findings/$t-" "build-fuzz/corpus/$t" "tests/fuzz/corpus/$t" \
      >"build-fuzz/findings/$t.log" 2>&1; then
    passed=$((passed + 1))
    tail -n 1 "build-fuzz/findings/$t.log"
  else
    failed=$((failed + 1))
    tail -n 40 "build-fuzz/findings/$t.log"
  fi
done
echo "fuzz: $passed passed, $failed failed"
[ "$failed" -eq 0 ]

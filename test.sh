#!/usr/bin/env bash
# Builds everything and runs every test: the plain build, the build with
# AddressSanitizer and UndefinedBehaviorSanitizer, and the fuzz targets for a
# bounded time each (FUZZ_SECONDS, default 30).
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh

passed=0
failed=0
skipped=0
count() {  # adds the counts of one ctest run from its log
  local log=$1
  local line
  line=$(grep -E '^[0-9]+% tests passed' "$log" | tail -n 1 || true)
  if [ -n "$line" ]; then
    local total bad
    total=$(sed -E 's/.* out of ([0-9]+).*/\1/' <<<"$line")
    bad=$(sed -E 's/.*, ([0-9]+) tests failed.*/\1/' <<<"$line")
    local skip
    skip=$(grep -cE '^[[:space:]]+[0-9]+ - .* \(Skipped\)$' "$log" || true)
    passed=$((passed + total - bad - skip))
    failed=$((failed + bad))
    skipped=$((skipped + skip))
  else
    failed=$((failed + 1))
  fi
}

echo "== plain build"
scripts/build.sh build -DCMAKE_BUILD_TYPE=RelWithDebInfo
(cd build && ctest --output-on-failure -j"$(nproc)") 2>&1 | tee build/ctest.log || true
count build/ctest.log

echo "== AddressSanitizer and UndefinedBehaviorSanitizer"
scripts/build.sh build-asan -DCMAKE_BUILD_TYPE=Debug -DMERVIK_SANITIZE=ON -DMERVIK_BENCH=OFF
(cd build-asan && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --output-on-failure -j"$(nproc)") 2>&1 | tee build-asan/ctest.log || true
count build-asan/ctest.log

echo "== fuzz targets"
scripts/build.sh build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMERVIK_FUZZ=ON -DMERVIK_GUI=OFF \
  -DBUILD_TESTING=OFF -DCMAKE_CXX_COMPILER=clang++
for target in build-fuzz/fuzz/fuzz_*; do
  [ -x "$target" ] || continue
  name=$(basename "$target")
  corpus=build-fuzz/corpus/$name
  mkdir -p "$corpus"
  cp -n tests/data/realworld/*.DTS "$corpus"/ 2>/dev/null || true
  find tests/data -name '*.DTS' -o -name '*.dts' -o -name '*.xml' | head -n 50 | xargs -r cp -n -t "$corpus"/ 2>/dev/null || true
  # Per-target options (a larger -max_len, the dictionary) from fuzz/NAME.options.
  options=()
  [ -f "fuzz/$name.options" ] && mapfile -t options < <(grep -v '^#' "fuzz/$name.options")
  if "$target" -max_total_time="${FUZZ_SECONDS:-30}" -rss_limit_mb=2048 -print_final_stats=1 "${options[@]}" "$corpus" >build-fuzz/$name.log 2>&1; then
    echo "$name: clean ($(grep -Eo 'stat::number_of_executed_units: [0-9]+' build-fuzz/$name.log | grep -Eo '[0-9]+' || echo '?') runs)"
    passed=$((passed + 1))
  else
    echo "$name: FAILED"; tail -n 40 build-fuzz/$name.log
    failed=$((failed + 1))
  fi
done

echo
echo "$passed passed, $failed failed, $skipped skipped"
[ "$failed" -eq 0 ]

#!/usr/bin/env bash
# A long fuzzing campaign over every target of a fuzz build, one after another:
#   fuzz/campaign.sh [SECONDS_PER_TARGET] [BUILD_DIR]     (default 600, build-fuzz)
# Each target starts from the corpus that test.sh keeps (build-fuzz/corpus/NAME, seeded
# with the test files) and adds to it; a finding is kept as BUILD_DIR/findings/NAME/crash-*.
# At the end a table gives per target the executions, their rate, the coverage
# (edges and features libFuzzer reports) and the findings.
set -uo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-600}
build=${2:-build-fuzz}
[ -d "$build/fuzz" ] || { echo "no fuzz build in $build (see test.sh)" >&2; exit 2; }

rows=()
found_any=0
for target in "$build"/fuzz/fuzz_*; do
  [ -x "$target" ] || continue
  name=$(basename "$target")
  corpus=$build/corpus/$name
  findings=$build/findings/$name
  mkdir -p "$corpus" "$findings"
  cp -n tests/data/realworld/*.DTS "$corpus"/ 2>/dev/null || true
  find tests/data -name '*.DTS' -o -name '*.dts' -o -name '*.xml' | head -n 50 | xargs -r cp -n -t "$corpus"/ 2>/dev/null || true
  options=(-max_total_time="$seconds" -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$findings/")
  [ -f "fuzz/$name.options" ] && mapfile -t extra < <(grep -v '^#' "fuzz/$name.options") && options+=("${extra[@]}")
  log=$build/$name.campaign.log
  echo "$name: ${seconds}s ..." >&2
  "$target" "${options[@]}" -jobs=1 "$corpus" >"$log" 2>&1
  runs=$(grep -Eo 'stat::number_of_executed_units: [0-9]+' "$log" | grep -Eo '[0-9]+$' | tail -n 1)
  cov=$(grep -Eo 'cov: [0-9]+ ft: [0-9]+' "$log" | tail -n 1)
  crashes=$(find "$findings" -type f | wc -l)
  [ "$crashes" -gt 0 ] && found_any=1
  rows+=("$(printf '%-28s %12s %10s  %-22s %s' "$name" "${runs:-?}" "$(( ${runs:-0} / seconds ))/s" "${cov:-?}" "$crashes")")
done
printf '%-28s %12s %10s  %-22s %s\n' target executions rate coverage findings
printf '%s\n' "${rows[@]}"
exit "$found_any"

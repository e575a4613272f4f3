#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the libFuzzer targets of fuzz/ with clang and runs each for a while.
#   tools/fuzz.sh [SECONDS] [TARGET...]
# SECONDS per target (default 60); TARGET names such as fuzz_jpeg_decode
# (default: all). Targets run one after the other, one process each, in
# BUILD_DIR (default build-fuzz), with the sanitizers' leak checks on. Each grows a working corpus seeded from
# fuzz/corpus/<name> and writes crashes, hangs and leaks to
# BUILD_DIR/artifacts/<name>/; copy a reproducer into tests/robustness/ as a
# regression case. Exits non-zero when a target failed.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${BUILD_DIR:-$here/build-fuzz}
seconds=${1:-60}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(fuzz_jpeg_decode fuzz_translate fuzz_language_list fuzz_word_parts fuzz_wav fuzz_syllable_phonemes)

# Longest input each target is given, in bytes.
declare -A maxLength=(
  [fuzz_jpeg_decode]=16384 [fuzz_translate]=8192 [fuzz_language_list]=8192 [fuzz_word_parts]=600 [fuzz_wav]=4096
  [fuzz_syllable_phonemes]=64
)

if [ ! -f "$build/CMakeCache.txt" ]; then
  CC=clang CXX=clang++ cmake -S "$here" -B "$build" -G Ninja \
    -DQUENDO_FUZZ=ON -DQUENDO_BUILD_TESTS=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build "$build" --target "${targets[@]}"

failed=()
for target in "${targets[@]}"; do
  name=${target#fuzz_}
  corpus=$build/corpus/$name
  artifacts=$build/artifacts/$name
  mkdir -p "$corpus" "$artifacts"
  printf '\n==> %s for %s s\n' "$target" "$seconds"
  # A hang is any input that takes longer than 10 s; leaks are reported.
  status=0
  QT_QPA_PLATFORM=offscreen "$build/fuzz/$target" "$corpus" "$here/fuzz/corpus/$name" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -detect_leaks=1 \
    -max_len="${maxLength[$target]:-4096}" -artifact_prefix="$artifacts/" \
    -print_final_stats=1 >"$build/$target.log" 2>&1 || status=$?
  grep -E '^(#[0-9]+.*DONE|stat::number_of_executed_units|stat::average_exec_per_sec)|SUMMARY|ERROR:' \
    "$build/$target.log" || true
  [ "$status" -eq 0 ] || failed+=("$target")
done

if [ ${#failed[@]} -gt 0 ]; then
  printf '\n!! failures in: %s (see %s/artifacts)\n' "${failed[*]}" "$build" >&2
  exit 1
fi
printf '\nNo failures.\n'

#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each for SURE seconds (default 600)
# on its corpus in tests/fuzz/korpus/<target>. New inputs land in the corpus.
set -euo pipefail
cd "$(dirname "$0")/.."
SURE=${1:-600}
bash scripts/install-deps.sh
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ -DVEK_FUZZ=ON >/dev/null
HEDEFLER=(kasa_mesaji kesif_ilani sahiplik_cevabi bulut_belgeleri)
cmake --build build-fuzz --target "${HEDEFLER[@]/#/fuzz_}"
for hedef in "${HEDEFLER[@]}"; do
  mkdir -p "tests/fuzz/korpus/$hedef"
  QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0 \
    "build-fuzz/bin/fuzz_$hedef" "tests/fuzz/korpus/$hedef" \
    -max_total_time="$SURE" -max_len=65536 -print_final_stats=1 2>&1 | tail -n 12
done

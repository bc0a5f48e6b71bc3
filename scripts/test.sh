#!/usr/bin/env bash
# Installs what is missing, builds the release preset and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset release
cmake --build --preset release
ctest --preset release -j "$(nproc)"
# The same tests once more with the address and undefined-behaviour sanitizers.
cmake --preset asan
cmake --build --preset asan
ctest --preset asan -j "$(nproc)"

#!/usr/bin/env bash
# Installs what is missing, builds and runs the whole suite headless.
set -euo pipefail
cd "$(dirname "$0")"
./setup.sh
export QT_QPA_PLATFORM=offscreen
cmake -S . -B build-tests -DCMAKE_BUILD_TYPE=Release -DVELKARO_TESTS=ON >/dev/null
cmake --build build-tests --parallel "$(nproc)"
ctest --test-dir build-tests --output-on-failure --parallel "$(nproc)" --timeout 300

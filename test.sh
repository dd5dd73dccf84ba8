#!/usr/bin/env bash
# Installs what is missing, builds and runs the whole suite headless: first the Release build,
# then the same suite built with AddressSanitizer and UndefinedBehaviorSanitizer, which stops
# at the first report (leaks included; tests/CMakeLists.txt gives the tests their options).
set -euo pipefail
cd "$(dirname "$0")"
./setup.sh
export QT_QPA_PLATFORM=offscreen

cmake -S . -B build-tests -DCMAKE_BUILD_TYPE=Release -DVELKARO_TESTS=ON >/dev/null
cmake --build build-tests --parallel "$(nproc)"
ctest --test-dir build-tests --output-on-failure --parallel "$(nproc)" --timeout 300

cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DVELKARO_TESTS=ON -DVELKARO_SANITIZE=ON >/dev/null
# The build runs the manual generator, a sanitized program too: same leak suppressions.
LSAN_OPTIONS="suppressions='$PWD/tests/sanitizers/lsan.supp'" cmake --build build-asan --parallel "$(nproc)"
ctest --test-dir build-asan --output-on-failure --parallel "$(nproc)" --timeout 300

#!/usr/bin/env bash
# Installs what is missing, builds everything and runs all tests. Arguments go to ctest: try -R Tween.
# PRESET=sanitize runs them under the address and undefined-behaviour sanitizers.
set -euo pipefail
cd "$(dirname "$0")"
preset=${PRESET:-release}

cmake/install-packages.sh --tests
cmake --preset "$preset" ${CI:+-DVELVET_WERROR=ON}
cmake --build "build/$preset"
env -u DISPLAY -u WAYLAND_DISPLAY ctest --test-dir "build/$preset" -j "$(nproc)" --output-on-failure --timeout 1200 "$@"

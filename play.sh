#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Arguments go to the game: try --help.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)

"$root/cmake/install-packages.sh"
[[ -f $root/build/release/build.ninja ]] || cmake -S "$root" --preset release >&2
cmake --build "$root/build/release" --target velvet-comet >&2
exec "$root/build/release/bin/velvet-comet" "$@"

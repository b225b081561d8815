#!/usr/bin/env bash
# Installs what is missing from packages.txt. With --tests, also what only the tests and CI need.
set -euo pipefail
cd "$(dirname "$0")/.."

last='/^# \[tests\]/'
[[ ${1:-} == --tests ]] && last='$'
mapfile -t packages < <(sed -n "1,${last}p" packages.txt | grep -v '^#' | grep .)

if ! grep -qsx 'VERSION_CODENAME=bookworm' /etc/os-release; then
    echo "This is not Debian 12. The build needs your system's equivalents of: ${packages[*]}" >&2
    exit 0
fi

missing=()
for package in "${packages[@]}"; do
    [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
done
((${#missing[@]})) || exit 0

as_root=()
((EUID == 0)) || as_root=(sudo)
echo "Installing with ${as_root[*]:+sudo }apt-get: ${missing[*]}" >&2
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"

#!/usr/bin/env bash
# Installs what is missing from packages.txt.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t packages < <(grep -v '^\(#\|$\)' packages.txt)

if ! command -v apt-get >/dev/null || ! grep -q '^ID=debian' /etc/os-release; then
  if [ ! -d build ]; then
    echo "This is not Debian, so nothing is installed for you. Drevalon needs the equivalents of:"
    echo "${packages[*]}" | fold -s
  fi
  exit 0
fi

missing=()
for package in "${packages[@]}"; do
  [[ $(dpkg-query -W -f '${Status}' "$package" 2>/dev/null) == *"ok installed"* ]] || missing+=("$package")
done
[ ${#missing[@]} -gt 0 ] || exit 0

echo "Installing: ${missing[*]}"
as_root=()
[ "$(id -u)" = 0 ] || as_root=(sudo)
"${as_root[@]}" apt-get update
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"

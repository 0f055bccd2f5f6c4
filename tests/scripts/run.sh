#!/usr/bin/env bash
# run.sh DREVALON_DEV: plays every script here. A first line "# flags: ..." gives its flags.
# NAME.txt gets a fresh data folder; NAME.2.txt then goes on in the same one. Screenshots land in build/screenshots/.
set -u
tool=$(readlink -f "$1")
scripts=$(dirname "$(readlink -f "$0")")
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
mkdir -p "$scripts/../../build/screenshots" && cd "$scripts/../../build/screenshots" || exit 1

failed=0
play() {
  local name=$1
  shift
  if "$tool" --data-dir "$data/${name%%.*}" "$@"; then echo "ok      $name"; else echo "FAILED  $name" && failed=1; fi
}
for first in "$scripts"/*.txt; do
  [[ $first == *.2.txt ]] && continue
  for script in "$first" "${first%.txt}.2.txt"; do
    [ -f "$script" ] || continue
    read -ra flags < <(sed -n '1s/^# flags://p' "$script")
    play "$(basename "$script")" "${flags[@]}" script "$script"
  done
done
play monkey_gallery --scene Gallery monkey --minutes 2
play monkey_popups --scene Workshop monkey --minutes 5
play monkey_game monkey --minutes 10
exit $failed

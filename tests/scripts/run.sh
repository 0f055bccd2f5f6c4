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
play rich_save.monkey monkey --minutes 10

# Levels, played by the pilot. `expect RESULT LEAST SEEDS SECONDS ARGS...` wants that result on at least LEAST of the
# seeds, each time within SECONDS ("60-150").
expect() {
  local result=$1 least=$2 seeds=$3 shortest=${4%-*} longest=${4#*-} count=0 seed line
  shift 4
  for seed in $(seq "$seeds"); do
    line=$("$tool" --seed "$seed" level "$@") || least=$((seeds + 1))
    [[ $line =~ \"$result\",\ \"seconds\":\ ([0-9]+) ]] &&
      ((BASH_REMATCH[1] >= shortest && BASH_REMATCH[1] <= longest)) && count=$((count + 1))
  done
  if ((count >= least)); then printf 'ok      '; else printf 'FAILED  ' && failed=1; fi
  echo "level $*: $result on $count of $seeds"
}
for index in 0 1 2; do expect win 8 10 60-150 $index; done
expect loss 3 3 0-600 2 --idle
for index in 0 1 2 3 4; do expect win 1 1 60-150 $index --invulnerable; done
expect win 6 10 60-150 5 --invulnerable
for index in 0 1 2 3 4 5; do
  for difficulty in 1 2 3; do expect win 2 2 30-600 $index --invulnerable --difficulty $difficulty; done
done
expect win 1 1 30-150 0 --invulnerable --mode boss
# Every ship, new and at its top level, with wingmen and its supporter.
for ship in $(seq 0 10); do
  for level in 0 49; do
    save=$(mktemp -d -p "$data") && cp -r "$data/wingmen_save/." "$save"
    expect win 1 1 15-150 5 --invulnerable --ship "$ship" --ship-level $level --data-dir "$save"
  done
done
# Ten minutes of endless play score several times what any one level holds, unless the waves stop coming.
if line=$("$tool" level 0 --invulnerable --mode endless) && [[ $line =~ stalled.*\"score\":\ ([0-9]+) ]] &&
  ((BASH_REMATCH[1] > 40000)); then echo "ok      endless"; else echo "FAILED  endless: $line" && failed=1; fi
exit $failed

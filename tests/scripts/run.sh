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

# A request that cannot be done ends in a failure that says why, in words.
refuse() {
  local wanted=$1 said
  shift
  if said=$("$tool" --data-dir "$data/refused" "$@" 2>&1); then
    echo "FAILED  $*: did it" && failed=1
  elif [[ $said == *"$wanted"* ]]; then echo "ok      refuses $*"; else echo "FAILED  $*: $said" && failed=1; fi
}
refuse "INDEX is 0 to 119" level 120
refuse "INDEX is 0 to 119" level 2147483647
refuse "INDEX is 0 to 19" level 20 --mode boss
refuse "not in range 0 to 2147483647" level -1
refuse "is a folder" script /
refuse "play a level with \`level INDEX\`" --scene Level script /dev/null
refuse "play a level with \`level INDEX\`" show scenes/Level level.png
refuse "cannot write /dev/full" show templates/rewards/pack_cell /dev/full
# Times that would count more frames than there are, or none: each is refused in the same words.
for value in inf 1e309 12345678901234567890 nan -1 ""; do
  refuse "not in range 0 to 1440" monkey --minutes "$value"
  refuse "not in range 0 to 86400" show templates/rewards/pack_cell shot.png --after "$value"
  refuse "not in range 0 to 600" level 0 --screenshot shot.png --at "$value"
  refuse "not in range 0 to 86400" script <(echo "wait \"$value\"")
done
refuse "there is no ship 99: the ships are 0 SS Serpent, 1 SS Relentless" level 0 --ship 99
refuse "--coop-server: \"http://host\" is not a server's address" --coop-server http://host content
refuse "--coop-credentials: /dev/zero is not a plain file" --coop-credentials /dev/zero content
pipe="$data/pipe" && mkfifo "$pipe"
refuse "--coop-credentials: $pipe is not a plain file" --coop-credentials "$pipe" content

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

# The ship, and its level, that a player has by each zone (from 1) when the rewards of the zones before have been
# spent on the strongest ship on offer and its upgrades.
fitting=(- "0 0" "0 5" "0 7" "3 7" "3 9" "4 9" "4 10" "4 11" "7 12" "7 13"
  "4 16" "9 14" "9 16" "9 17" "9 18" "10 17" "10 19" "10 19" "10 19" "10 20")
ship_for() { read -r ship level <<<"${fitting[$1]}" && echo "--ship $ship --ship-level $level"; }
# Plays each line of standard input, "INDEX FLAGS...", with --invulnerable and three at a time; each must win and
# log no error.
wins() {
  local lost
  lost=$(xargs -P3 -L1 bash -c 'line=$("$0" level "$@" --invulnerable) && [[ $line == *\"win\"* ]] || echo "  $* $line"' "$tool")
  if [ -z "$lost" ]; then echo "ok      $1"; else printf 'FAILED  %s\n%s\n' "$1" "$lost" && failed=1; fi
}
# Zones 2 to 20, each level on one difficulty in turn but the long boss fights on Easy (zone 1's boss meets all
# three above), and every level of boss mode with the ship that unlocks it.
wins "the campaign on every difficulty" < <(
  for index in $(seq 6 119); do
    echo "$index --difficulty $((index % 6 == 5 ? 1 : index % 3 + 1)) $(ship_for $((index / 6 + 1)))"
  done)
wins "boss mode" < <(for index in $(seq 0 19); do echo "$index --mode boss $(ship_for $((index + 2 > 20 ? 20 : index + 2)))"; done)
# The pilot wins most tries of a zone's first and fifth levels on Easy, with the ship that the zone before paid for.
for zone in 2 5 8 11 14 17 20; do
  for place in 0 4; do
    expect win 3 5 40-150 $(((zone - 1) * 6 + place)) $(ship_for "$zone")
  done
done
# The long boss fights with the ship that the zones before pay for, dodging as a good player does.
for index_zone in "23 4" "59 10"; do
  read -r index zone <<<"$index_zone"
  expect win 3 10 40-150 "$index" $(ship_for "$zone")
done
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

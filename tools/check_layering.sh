#!/usr/bin/env bash
# The engine knows nothing of the game, and only the engine's .cpp files know the libraries under it. The game's
# folders stand on each other in floors (docs/architecture.md): a file includes its own floor and those below, never
# one above. `--report` lists the upward includes and the pairs of folders that include each other, and refuses none.
set -u
cd "$(dirname "$(readlink -f "$0")")/.."
libraries='#include <(SDL|libav|libsw|AL/|alsa/|sndfile|box2d|sqlite|curl|nlohmann|muParser|openssl|unicode|spdlog|nats|sodium)'
status=0
forbid() {
  echo "error: $1" >&2
  status=1
}
grep -rnP '#include "(?!platform/)' src/platform && forbid "the engine includes the game"
grep -rnE "$libraries" src tools/dev --exclude-dir=platform && forbid "the game includes one of the engine's libraries"
grep -rnE "$libraries" src/platform --include='*.h' --exclude='*_internal.h' && forbid "an engine header exposes a library"
grep -rn '_internal.h"' src tools/dev --exclude-dir=platform && forbid "the game includes an internal header of the engine"

# Lowest first. A folder of src/ that is not listed is refused, so that a new one gets its place.
floors=(platform core data services rewards shop menus level player enemies bosses coop hangar app)
# Includes that still run up, as `file include`; the list only shrinks (one that no longer runs up is refused too).
known=tools/layering_known.txt

includes=$(grep -rnoE '^#include "[^"]+"' src --include='*.h' --include='*.cpp' | sed -E 's/:[0-9]+:#include "/ /; s/"$//')
found=$(awk -v floors="${floors[*]}" -v known="$known" -v report="${1:-}" '
  BEGIN {
    n = split(floors, names, " ")
    for (i = 1; i <= n; i++) floor[names[i]] = i
    while ((getline line < known) > 0) if (line !~ /^(#|$)/) allowed[line] = 1
  }
  {
    split($1, from, "/"); split($2, to, "/")
    if (!(from[2] in floor)) { print "error: src/" from[2] " has no floor in tools/check_layering.sh"; bad = 1; next }
    if (!(to[1] in floor) || from[2] == to[1]) next
    pair[from[2] " " to[1]] = 1
    if (floor[to[1]] <= floor[from[2]]) next
    up++
    key = $1 " " $2
    seen[key] = 1
    if (report) print "up: " key
    else if (!(key in allowed)) { print "error: " key " includes a floor above its own"; bad = 1 }
  }
  END {
    for (key in allowed) if (!(key in seen) && !report) { print "error: " key " no longer runs up: take it out of " known; bad = 1 }
    for (p in pair) { split(p, two, " "); if ((two[2] " " two[1]) in pair && two[1] < two[2]) both++ }
    if (report) print "upward includes: " up + 0 ", folder pairs both ways: " both + 0
    exit bad
  }' <<<"$includes") || status=1
[ -n "$found" ] && echo "$found" >&2
exit $status

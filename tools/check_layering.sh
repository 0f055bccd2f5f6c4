#!/usr/bin/env bash
# The engine knows nothing of the game, and only the engine's .cpp files know the libraries under it. The game's
# folders stand on each other in floors (docs/architecture.md): a file includes its own floor and those below, never
# one above, so that no two folders include each other. Nor does the root's floor, or the one above it, declare a class
# of a higher floor, which would let it call upward with no include to show for it.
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

includes=$(grep -rnoE '^#include "[^"]+"' src --include='*.h' --include='*.cpp' | sed -E 's/:[0-9]+:#include "/ /; s/"$//')
found=$(awk -v floors="${floors[*]}" '
  BEGIN {
    n = split(floors, names, " ")
    for (i = 1; i <= n; i++) floor[names[i]] = i
  }
  {
    split($1, from, "/"); split($2, to, "/")
    if (!(from[2] in floor)) { print "error: src/" from[2] " has no floor in tools/check_layering.sh"; bad = 1; next }
    if ((to[1] in floor) && floor[to[1]] > floor[from[2]]) { print "error: " $1 " includes " $2 ", a floor above its own"; bad = 1 }
  }
  END { exit bad }
' <<<"$includes") || status=1
[ -n "$found" ] && echo "$found" >&2

# Where each class is defined, then each `class X;` or `struct X;` in core/ and data/ that names one from above.
definitions=$(grep -rnE '^(class|struct) [A-Za-z_][A-Za-z_0-9]*( final)?( *[:{].*)?$' src --include='*.h' |
  sed -E 's/^([^:]+):[0-9]+:(class|struct) ([A-Za-z_0-9]+).*/\1 \3/')
declarations=$(grep -rnE '^ *(class|struct) [A-Za-z_][A-Za-z_0-9]*;' src/core src/data --include='*.h' --include='*.cpp' |
  sed -E 's/^([^:]+):([0-9]+): *(class|struct) ([A-Za-z_0-9]+);.*/\1:\2 \4/')
found=$(awk -v floors="${floors[*]}" '
  BEGIN {
    n = split(floors, names, " ")
    for (i = 1; i <= n; i++) floor[names[i]] = i
  }
  FNR == NR { split($1, at, "/"); if (!($2 in lowest) || floor[at[2]] < lowest[$2]) { lowest[$2] = floor[at[2]]; home[$2] = $1 }; next }
  {
    split($1, from, "/")
    if (($2 in lowest) && lowest[$2] > floor[from[2]]) { print "error: " $1 " declares " $2 ", a class of " home[$2] ", a floor above its own"; bad = 1 }
  }
  END { exit bad }
' <(echo "$definitions") <(echo "$declarations")) || status=1
[ -n "$found" ] && echo "$found" >&2

# The roots' headers stay low, and the sources that make and start their parts stand on app/, which sees every floor. A
# call from below reaches only a body on its own floor or below, so in app/ stand only the roots' private members, which
# the engine and the root itself run.
roots=("src/core/root/game_controller.h GameController" "src/level/flow/gameplay_controller.h GameplayController")
for root in "${roots[@]}"; do
  read -r header class <<<"$root"
  private=$(awk -v class="$class" '
    $0 ~ "^class " class " " { inside = 1; access = "private:"; next }
    inside && /^};/ { exit }
    inside && /^ (public|protected|private):/ { access = $1; next }
    inside && access == "private:" {
      while (match($0, /[A-Za-z_][A-Za-z_0-9]*\(/)) { print substr($0, RSTART, RLENGTH - 1); $0 = substr($0, RSTART + RLENGTH) }
    }
  ' "$header")
  [ -z "$private" ] && forbid "$header has no class $class, or it has no private member"
  while read -r at name; do
    [ -z "$at" ] && continue
    grep -qxF "$name" <<<"$private" ||
      forbid "$at: $class::$name, which floors below may call, has its body on app/, above them"
  done < <(grep -rnoE "^[^ /#].*\<$class::[A-Za-z_0-9]+\(" src/app | sed -E "s/^([^:]+:[0-9]+):.*$class::([A-Za-z_0-9]+)\($/\1 \2/")
done
exit $status

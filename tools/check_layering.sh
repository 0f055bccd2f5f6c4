#!/usr/bin/env bash
# The engine knows nothing of the game, and only the engine's .cpp files know the libraries under it.
set -u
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
exit $status

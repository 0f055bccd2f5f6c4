#!/usr/bin/env bash
# install_test.sh BUILD: installs the build under a fresh prefix, checks what a desktop reads with the distribution's
# own tools and the manual against both programs' flags, and runs the installed game from another folder.
set -euo pipefail
build=$(readlink -f "$1")
scratch=$(mktemp -d)
# The manifest of this install is the test's: the one of a real install stays for removing it.
manifest=$build/install_manifest.txt
[ ! -f "$manifest" ] || cp "$manifest" "$scratch/manifest"
trap 'if [ -f "$scratch/manifest" ]; then mv "$scratch/manifest" "$manifest"; else rm -f "$manifest"; fi; rm -rf "$scratch"' EXIT
prefix=$scratch/prefix
failed=0
fail() {
  echo "FAILED: $*"
  failed=1
}

cmake --install "$build" --prefix "$prefix" >/dev/null
share=$prefix/share
[ -s "$share/icons/hicolor/48x48/apps/com.drevalon.game.png" ] || fail "no icon of 48 by 48"

entry=$share/applications/com.drevalon.game.desktop
said=$(desktop-file-validate "$entry" 2>&1) || fail "the desktop entry: $said"
[ -z "$said" ] || fail "the desktop entry: $said"
grep -qx 'StartupWMClass=drevalon' "$entry" || fail "the desktop entry names another window class"
said=$(appstreamcli validate --no-net "$share/metainfo/com.drevalon.game.metainfo.xml" 2>&1) || fail "the metainfo: $said"
manual=$share/man/man6/drevalon.6
said=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$manual" 2>&1 >/dev/null) || true
[ -z "$said" ] || fail "the manual: $said"

# Every flag of both programs and of the developer tool's commands is in the manual.
text=$(sed 's/\\-/-/g' "$manual")
helps=("$prefix/bin/drevalon --help" "$prefix/bin/drevalon-dev --help")
for command in $("$prefix/bin/drevalon-dev" --help | sed -n '/^Subcommands:/,$s/^  \([a-z]\+\) .*/\1/p'); do
  helps+=("$prefix/bin/drevalon-dev $command --help")
  grep -q "^\.BI\? $command\b" <<<"$text" || fail "the manual has no command $command"
done
for help in "${helps[@]}"; do
  for flag in $($help | grep -o -- '--[a-z][a-z-]*' | sort -u); do
    grep -q -- "$flag\b" <<<"$text" || fail "the manual has no $flag of: $help"
  done
done

# The installed programs find their content from wherever they are started.
mkdir "$scratch/elsewhere" && cd "$scratch/elsewhere"
"$prefix/bin/drevalon" --version | grep -q '^Drevalon ' || fail "the installed game gives no version"
# Under the sanitizers, the drivers that draw it leave what they allocated behind them as they are unloaded.
ASAN_OPTIONS=detect_leaks=0 "$prefix/bin/drevalon-dev" --data-dir "$scratch/data" show templates/ui/button picture.png >/dev/null ||
  fail "the installed developer tool cannot show a template"
[ -s picture.png ] || fail "the installed developer tool took no picture"
exit $failed

#!/usr/bin/env bash
# install_test.sh BUILD: installs the build into a fresh stage, as a package is made, in the layout that the build was
# configured with; checks that the desktop's files are under the data root, what a desktop reads with the
# distribution's own tools and the manual against both programs' flags; runs the installed game from another folder;
# and removes the install again, which leaves the stage empty.
set -euo pipefail
build=$(readlink -f "$1")
scratch=$(mktemp -d)
# The manifest of this install is the test's: the one of a real install stays.
manifest=$build/install_manifest.txt
[ ! -f "$manifest" ] || cp "$manifest" "$scratch/manifest"
stage=$scratch/stage
# Removes the test's install if it is the latest that the build recorded, and no other.
uninstall() {
  [[ $(tail -n 1 "$build/installed/order.txt" 2>/dev/null) == *" $stage/usr" ]] || return 0
  cmake --build "$build" --target uninstall >/dev/null
}
restore() {
  uninstall
  if [ -f "$scratch/manifest" ]; then mv "$scratch/manifest" "$manifest"; else rm -f "$manifest"; fi
  rm -rf "$scratch"
}
trap restore EXIT
failed=0
fail() {
  echo "FAILED: $*"
  failed=1
}
# A folder of the configure, or what it defaults to when left empty.
setting() {
  local value
  value=$(sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt")
  echo "${value:-$2}"
}

mkdir "$stage"
DESTDIR=$stage cmake --install "$build" --prefix /usr >/dev/null
prefix=$stage/usr
share=$prefix/$(setting CMAKE_INSTALL_DATAROOTDIR share)
programs=$prefix/$(setting CMAKE_INSTALL_BINDIR bin)
[ -d "$prefix/$(setting CMAKE_INSTALL_DATADIR "${share#"$prefix/"}")/drevalon/content/data" ] || fail "no content in the data folder"
[ -s "$share/icons/hicolor/48x48/apps/com.drevalon.game.png" ] || fail "no icon of 48 by 48"
[ -n "$(find "$share/doc" -name LICENSE -size +0)" ] || fail "no licence in the doc folder"

entry=$share/applications/com.drevalon.game.desktop
said=$(desktop-file-validate "$entry" 2>&1) || fail "the desktop entry: $said"
[ -z "$said" ] || fail "the desktop entry: $said"
grep -qx 'StartupWMClass=drevalon' "$entry" || fail "the desktop entry names another window class"
said=$(appstreamcli validate --no-net "$share/metainfo/com.drevalon.game.metainfo.xml" 2>&1) || fail "the metainfo: $said"
for manual in "$share/man/man6/drevalon.6" "$share/man/man6/drevalon-dev.6"; do
  said=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$manual" 2>&1 >/dev/null) || true
  [ -z "$said" ] || fail "the manual $manual: $said"
done
manual=$share/man/man6/drevalon.6

# Every flag of both programs and of the developer tool's commands is in the manual.
text=$(sed 's/\\-/-/g' "$manual")
helps=("$programs/drevalon --help" "$programs/drevalon-dev --help")
for command in $("$programs/drevalon-dev" --help | sed -n '/^Subcommands:/,$s/^  \([a-z]\+\) .*/\1/p'); do
  helps+=("$programs/drevalon-dev $command --help")
  grep -q "^\.BI\? $command\b" <<<"$text" || fail "the manual has no command $command"
done
for help in "${helps[@]}"; do
  for flag in $($help | grep -o -- '--[a-z][a-z-]*' | sort -u); do
    grep -q -- "$flag\b" <<<"$text" || fail "the manual has no $flag of: $help"
  done
done

# The installed programs find their content from wherever they are started.
mkdir "$scratch/elsewhere" && cd "$scratch/elsewhere"
"$programs/drevalon" --version | grep -q '^Drevalon ' || fail "the installed game gives no version"
# Under the sanitizers, the drivers that draw it leave what they allocated behind them as they are unloaded.
ASAN_OPTIONS=detect_leaks=0 "$programs/drevalon-dev" --data-dir "$scratch/data" show templates/ui/button picture.png >/dev/null ||
  fail "the installed developer tool cannot show a template"
[ -s picture.png ] || fail "the installed developer tool took no picture"

cd "$build"
uninstall
left=$(find "$stage" -mindepth 1)
[ -z "$left" ] || fail "the uninstall left: $left"
exit $failed

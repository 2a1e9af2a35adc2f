#!/usr/bin/env bash
# check-install.sh BUILD APP_ID: installs the build into a scratch prefix as `cmake --install`
# would lay it out on a player's machine, checks the layout and the desktop files, and plays the
# installed program headless without the build's assets folder (so it must find share/driftscale).
set -euo pipefail
build=$1
id=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

fail() { echo "check-install: $*" >&2; exit 1; }
for f in games/driftscale games/driftscale-save share/driftscale/settings.json \
         "share/applications/$id.desktop" "share/metainfo/$id.metainfo.xml" \
         "share/icons/hicolor/scalable/apps/$id.svg" share/man/man6/driftscale.6.gz share/man/man6/driftscale-save.6.gz \
         share/doc/driftscale/copyright share/doc/driftscale/changelog.gz; do
  [ -e "$prefix/$f" ] || fail "missing $f"
done
for size in 16 32 48 64 128 256; do
  [ -s "$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png" ] || fail "missing the ${size}x${size} icon"
done
while read -r asset; do
  [ -s "$prefix/share/driftscale/$asset" ] || fail "missing asset $asset"
done <"$build/assets/manifest.txt"
[ -e "$prefix/share/driftscale/manifest.txt" ] && fail "the build's manifest was installed"

if command -v desktop-file-validate >/dev/null; then desktop-file-validate "$prefix/share/applications/$id.desktop"; fi
if command -v appstreamcli >/dev/null; then appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/$id.metainfo.xml" >/dev/null; fi

data=$(mktemp -d -p "$prefix")
env -u DRIFTSCALE_ASSETS "$prefix/games/driftscale" --headless --seconds 2 --data-dir "$data" >"$prefix/out" 2>"$prefix/err" \
  || fail "the installed game did not run: $(cat "$prefix/err")"
if grep -q "cannot be read" "$prefix/out"; then fail "the installed game misses its assets: $(cat "$prefix/out")"; fi
env -u DRIFTSCALE_ASSETS "$prefix/games/driftscale-save" new "$data/new.games" || fail "driftscale-save new failed"
"$prefix/games/driftscale-save" dump "$data/new.games" | grep -q '"CoinAmount"' || fail "the new save does not dump"
echo "check-install: layout, desktop entry, metainfo and the installed programs are fine"

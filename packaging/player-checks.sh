#!/usr/bin/env bash
# player-checks.sh DEB: run as root on a bare Debian 12 by scripts/install-test. Installs the
# package as a player would, plays it as a normal user headless and in a window, reads its manual
# page and removes it again.
set -euo pipefail
deb=$1
app_id=org.driftscale.Driftscale
fail() { echo "player-checks: $*" >&2; exit 1; }
as_player() { su - player -c "$1"; }

export DEBIAN_FRONTEND=noninteractive
apt-get update -q >/dev/null
apt-get install -y -q --no-install-recommends "$deb" >/dev/null
# The tools of the checks themselves: a virtual display, xprop and man.
apt-get install -y -q --no-install-recommends xvfb xauth x11-utils man-db >/dev/null
dpkg -L driftscale >/tmp/package-files
useradd -m player

echo "-- headless, in the default data folder"
as_player "driftscale --headless --seconds 3 --autoplay --seed 4 >/tmp/headless.out 2>/tmp/headless.err" \
  || fail "the headless game failed: $(cat /tmp/headless.err)"
grep -q "cannot be read" /tmp/headless.out && fail "the installed game misses assets: $(cat /tmp/headless.out)"
save=/home/player/.local/share/driftscale/tolvo.games
[ -s "$save" ] || fail "no save in the default data folder"
others=$(find /home/player -type f -newer /tmp/package-files ! -path '/home/player/.local/share/driftscale/*')
[ -z "$others" ] || fail "the game wrote outside its data folder: $others"

echo "-- in a window under Xvfb"
cat >/tmp/window.sh <<'EOF'
driftscale --seconds 10 >/tmp/window.out 2>/tmp/window.err &
game=$!
for _ in $(seq 40); do
  window=$(xwininfo -root -children | awk '/"Driftscale"/{print $1; exit}')
  [ -n "$window" ] && break
  sleep 0.25
done
[ -n "$window" ] || { echo "no window"; exit 1; }
xprop -id "$window" WM_CLASS
xprop -id "$window" _NET_WM_ICON | head -c 200
echo
wait "$game"
EOF
as_player "xvfb-run -a bash /tmp/window.sh" >/tmp/xprop.out 2>&1 || fail "the window run failed: $(cat /tmp/xprop.out /tmp/window.err)"
grep -q "WM_CLASS(STRING) = \"$app_id\", \"$app_id\"" /tmp/xprop.out || fail "window class: $(cat /tmp/xprop.out)"
grep -q "Icon (" /tmp/xprop.out || fail "the window has no icon: $(cat /tmp/xprop.out)"
grep -q "playing silently" /tmp/window.err || fail "the game did not say it plays silently: $(cat /tmp/window.err)"
grep -q "ALSA lib" /tmp/window.err && fail "ALSA's own lines reached the player: $(cat /tmp/window.err)"
grep "StartupWMClass=$app_id" "/usr/share/applications/$app_id.desktop" >/dev/null || fail "no StartupWMClass"

echo "-- man driftscale, man driftscale-save"
as_player "man -P cat driftscale" | grep -q "arcade game of a small fish" || fail "man driftscale shows nothing"
as_player "man -P cat driftscale-save" | grep -q "save files" || fail "man driftscale-save shows nothing"

echo "-- removing it"
apt-get remove -y -q driftscale >/dev/null
left=()
while read -r path; do
  if [ -f "$path" ] || [ -L "$path" ]; then left+=("$path"); fi
done </tmp/package-files
[ ${#left[@]} -eq 0 ] || fail "files left after removal: ${left[*]}"
[ -e /usr/share/driftscale ] && fail "/usr/share/driftscale is left after removal"
[ -s "$save" ] || fail "the save went with the package"
echo "player-checks: installed, played headless and in a window, manual pages shown, removed cleanly"

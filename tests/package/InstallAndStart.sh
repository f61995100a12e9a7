#!/usr/bin/env bash
# Installs the Debian package in the folder given into a root of its own, checks the menu entry
# and the installed files, and starts the installed program under Xvfb until it shows both its
# windows with its modules found; then ends it as a logout would.
set -euo pipefail
package=$(ls "$1"/fareboard_*.deb)
root=$(mktemp -d)
xvfb=""
program=""
cleanup() {
    [[ -n "$program" ]] && kill -9 "$program" 2>/dev/null || true
    [[ -n "$xvfb" ]] && kill "$xvfb" 2>/dev/null || true
    rm -rf "$root"
}
trap cleanup EXIT
fail() { echo "package: $*" >&2; exit 1; }

dpkg-deb -x "$package" "$root"
desktop-file-validate "$root/usr/share/applications/fareboard.desktop"
for file in bin/714 bin/faretool lib/fareboard/libfareboard_mixer.so \
    lib/fareboard/libfareboard_speech.so lib/fareboard/libfareboard_passenger.so \
    share/fareboard/samples/1.hy3 \
    share/doc/fareboard/running.md share/icons/hicolor/scalable/apps/fareboard.svg \
    share/icons/hicolor/48x48/apps/fareboard.png share/icons/hicolor/128x128/apps/fareboard.png \
    share/icons/hicolor/256x256/apps/fareboard.png; do
    [[ -e "$root/usr/$file" ]] || fail "$file is not installed"
done

# Xvfb takes a display no other server has and names it once it takes connections.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$root/display" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 200); do [[ $(wc -l <"$root/display") -ge 1 ]] && break; sleep 0.05; done
[[ $(wc -l <"$root/display") -ge 1 ]] || fail "Xvfb named no display"
export DISPLAY=":$(tr -d '\n' <"$root/display")" SDL_AUDIODRIVER=dummy HOME="$root/home" QT_QPA_PLATFORM=xcb
unset XDG_CONFIG_HOME
mkdir -p "$HOME"

"$root/usr/bin/714" 2>"$root/errors" &
program=$!
for _ in $(seq 400); do
    [[ $(xdotool search --onlyvisible --pid "$program" 2>/dev/null | wc -l) -ge 2 ]] && break
    kill -0 "$program" 2>/dev/null || fail "the program ended early: $(cat "$root/errors")"
    sleep 0.05
done
[[ $(xdotool search --onlyvisible --pid "$program" 2>/dev/null | wc -l) -ge 2 ]] ||
    fail "the program did not show its two windows"
xdotool search --all --onlyvisible --pid "$program" --name "集中操作盤" >/dev/null ||
    fail "no control panel"
# Started from elsewhere, the installed program works in its samples folder.
[[ "$(readlink "/proc/$program/cwd")" == "$root/usr/share/fareboard/samples" ]] ||
    fail "not started in the samples folder"

kill -TERM "$program"
wait "$program" || fail "the program did not end in order"
program=""
if grep -q "cannot load" "$root/errors"; then
    fail "modules not found: $(cat "$root/errors")"
fi
echo "package: installs, starts with both windows and its modules, ends in order"

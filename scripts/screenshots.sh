#!/usr/bin/env bash
# Pictures of every window mid-game, in the light and the dark Fusion
# palette at scales 1, 1.5 and 2, in English into build/screenshots/ and in
# German and Spanish into build/screenshots/de/ and es/ (the Chat Room dialog
# with an IRC room's settings among them); the two English ones at scale 1.5 that
# the README shows go to docs/. The main window shows the chat pane with the
# room's last lines.
#
#   ./scripts/screenshots.sh
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cmake --preset default >/dev/null
cmake --build --preset default --target quorvane_screenshots >/dev/null
tool=$root/build/default/bin/quorvane_screenshots

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A private program folder, so the recovery files go nowhere else.
cp "$root"/build/default/bin/{libwadapi.so,Quorvane.bak,JackPotCrd.bak} "$work"/
{
  printf 'Bob: evening all, who is in for the big one?\r\n'
  printf 'DemoHost: *** Starting New Game ***\r\n'
  printf 'Ann: good luck everyone\r\n'
  printf '* Bob crosses his fingers\r\n'
  for call in "B - 3 " "I - 17" "N - 40" "G - 52" "O - 68" "B - 11" "I - 24" "N - 33" \
              "G - 58" "O - 71" "B - 9 " "I - 29" "N - 44" "G - 47" "O - 62" "B - 5 " \
              "I - 21" "N - 38" "G - 55" "O - 66" "B - 14" "I - 19" "N - 31" "G - 49" \
              "G - 54" "O - 65"; do
    printf 'DemoHost:  %s\r\n' "$call"
  done
  printf 'Cleo: two to go on my card!\r\n'
  printf 'ESP from DemoHost: Good luck, your card is registered\r\n'
  printf 'Ann: <b>so close</b> http://example.invalid/\r\n'
} > "$work/transcript.txt"

mkdir -p "$work/config/quorvane"
printf 'WADAPI_ROOM = irc\nWADAPI_IRC_URL = ircs://irc.example.net:6697/#bingo\nWADAPI_IRC_NICK = LuckyLou\n' \
  > "$work/config/quorvane/wadapi.conf"

# Time stamps read the same wherever the pictures are made.
export TZ=UTC QT_QPA_PLATFORM=offscreen WADAPI_ROOM=file WADAPI_TRANSCRIPT=$work/transcript.txt XDG_CONFIG_HOME=$work/config
shots=$root/build/screenshots
for language in en de es; do
  folder=$shots
  [ "$language" = en ] || folder=$shots/$language
  for scale in 1 1.5 2; do
    for palette in light dark; do
      mkdir -p "$folder/$palette-$scale"
      LANGUAGE=$language QT_SCALE_FACTOR=$scale "$tool" "$work" "$folder/$palette-$scale" "$palette"
    done
  done
done
mkdir -p "$root/docs"
cp "$shots/light-1.5/main.png" "$root/docs/screenshot-light.png"
cp "$shots/dark-1.5/main.png" "$root/docs/screenshot-dark.png"
echo "screenshots: $shots; README pictures: docs/screenshot-light.png, docs/screenshot-dark.png"

#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and `make run` need.
# Idempotent: quick when everything is present; runs `apt-get update` only when
# something is missing (a fresh machine has no package lists yet).
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  clang libclang-rt-14-dev
  qt6-base-dev qt6-base-dev-tools libgl-dev
  # The host keeps its winners with QtSql's SQLite driver.
  libqt6sql6-sqlite
  # The speech module's headers and CMake package need the QML development
  # files, which Debian's qt6-speech-dev does not pull in itself.
  qt6-speech-dev qt6-declarative-dev qt6-speech-flite-plugin
  # The chat room's passwords go to the desktop's secret store.
  qtkeychain-qt6-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libboost-dev libssl-dev ngircd openssl
  # The whole-program tests keep the chat room's password in a real Secret
  # Service (gnome-keyring on the test's own D-Bus session) and read back
  # what the program stored there with secret-tool.
  gnome-keyring libsecret-tools
  # scripts/compare_irssi.sh measures the program beside a real IRC client.
  irssi
  xvfb xauth xdotool x11-utils imagemagick fonts-dejavu-core
  libxkbcommon-x11-0 libxcb-cursor0
  python3-pyatspi at-spi2-core dbus dbus-x11
  dpkg-dev appstream lintian
  # Translations: lupdate and lrelease with their CMake package, and Qt's own
  # texts (dialog buttons) in the players' languages.
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing missing packages: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -q
"${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"

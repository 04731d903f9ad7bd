# Sourced by scripts/run and scripts/test: installs the Debian packages the
# build, the program and its tests need, and only those that are missing.

VORTELIX_PACKAGES=(
  cmake ninja-build g++ pkg-config clang-format
  qt6-base-dev qt6-svg-dev qt6-translations-l10n libqt6svg6
  libcanberra-dev sound-theme-freedesktop
  fonts-liberation locales
  libgtest-dev libgmock-dev libbenchmark-dev liberfa-dev
  libcli11-dev nlohmann-json3-dev help2man
  desktop-file-utils appstream
  xvfb xauth qt6ct
  dbus-daemon at-spi2-core python3-gi gir1.2-atspi-2.0
  dpkg-dev lintian
  libx11-dev libxdamage-dev libxfixes-dev libxtst-dev
  openbox trayer
)

vortelix_install_deps() {
  local missing=()
  local pkg
  for pkg in "${VORTELIX_PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$pkg")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0

  echo "Installing missing packages: ${missing[*]}"
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null 2>&1; then
      sudo=(sudo)
    else
      echo "error: packages missing (${missing[*]}) and neither root nor sudo is available" >&2
      return 1
    fi
  fi
  export DEBIAN_FRONTEND=noninteractive
  "${sudo[@]}" apt-get update -qq
  "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

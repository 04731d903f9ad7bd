# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Equipe Vortelix
# Sourced by scripts/run, scripts/test and scripts/package: installs the
# Debian packages the build, the program and its tests need, and only those
# that are missing.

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
  dpkg-dev lintian reuse licensecheck git xz-utils
  debhelper debootstrap disorderfs diffoscope-minimal
  libx11-dev libxdamage-dev libxfixes-dev libxtst-dev
  openbox trayer
)

# Runs its arguments as root: directly, or through sudo.
vortelix_as_root() {
  if [ "$(id -u)" -eq 0 ]; then
    "$@"
  elif command -v sudo >/dev/null 2>&1; then
    sudo "$@"
  else
    echo "error: $1 needs root, and neither root nor sudo is available" >&2
    return 1
  fi
}

# The Build-Depends of the Debian source package (debian/control), where
# dpkg-checkbuilddeps finds any missing.
vortelix_install_build_deps() {
  dpkg-checkbuilddeps 2>/dev/null && return 0
  echo "Installing the missing build dependencies of debian/control"
  export DEBIAN_FRONTEND=noninteractive
  vortelix_as_root apt-get update -qq
  vortelix_as_root apt-get build-dep -y -qq --no-install-recommends ./ >/dev/null
}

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
  export DEBIAN_FRONTEND=noninteractive
  vortelix_as_root apt-get update -qq
  vortelix_as_root apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Equipe Vortelix
# Sourced by scripts/run, scripts/test and scripts/package: installs the
# Debian packages the build, the program and its tests need, and only those
# that are missing.

VORTELIX_PACKAGES=(
  cmake ninja-build g++ pkg-config clang-format
  qt6-base-dev qt6-svg-dev qt6-translations-l10n libqt6svg6
  libcanberra-dev sound-theme-freedesktop
  fonts-liberation locales tzdata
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

# apt-get as root, waiting (up to ten minutes) for the package lock that
# another apt or an unattended upgrade holds, rather than failing at once;
# without questions, and with its messages in English (read below), through
# env because sudo drops the caller's environment.
vortelix_apt_get() {
  vortelix_as_root env DEBIAN_FRONTEND=noninteractive LC_ALL=C.UTF-8 \
    apt-get -o DPkg::Lock::Timeout=600 "$@"
}

# apt-get update, which takes the lock of the package lists and does not wait
# for it (apt 2.6 applies DPkg::Lock::Timeout to the dpkg lock only): tried
# again every five seconds, up to ten minutes, while another apt holds it.
vortelix_apt_update() {
  local i salida
  for i in $(seq 120); do
    if salida=$(vortelix_apt_get update -qq 2>&1); then
      [ -z "$salida" ] || printf '%s\n' "$salida"
      return 0
    fi
    case $salida in
      *"Could not get lock"*) ;;
      *) printf '%s\n' "$salida" >&2; return 1 ;;
    esac
    [ "$i" -gt 1 ] || echo "Waiting for another apt to release the package lists" >&2
    sleep 5
  done
  printf '%s\n' "$salida" >&2
  return 1
}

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
  vortelix_apt_update
  vortelix_apt_get build-dep -y -qq --no-install-recommends ./ >/dev/null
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
  vortelix_apt_update
  vortelix_apt_get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

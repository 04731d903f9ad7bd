#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Equipe Vortelix
# Builds the Debian packages as a build daemon would and checks them as Debian
# does, from the source package made of the upstream tarball (scripts/release:
# the committed tree without debian/) and the tree's debian/:
#  1. a fresh Debian 12 chroot (debootstrap, buildd variant) with only the
#     source package's Build-Depends installed, as an unprivileged user;
#     debhelper's CMake build uses CMake's default generator (Unix Makefiles)
#     and dh_auto_test runs the build-time tests;
#  2. the packages' files (vortelix-cli without Qt), then lintian --pedantic
#     on the .dsc, the .changes and every .deb: any error or warning fails;
#  3. autopkgtest on the installed packages (debian/tests), in the chroot;
#  4. a second build under other conditions (build path, order of directory
#     entries, time, time zone, umask, locale, user, host name, kernel version,
#     number of jobs, ASLR, environment, PATH, the nocheck profile): every
#     .deb byte for byte the same.
# Root only (debootstrap, chroot, mounts); exit code 77 (a skip) otherwise.
#   chroot_check.sh SOURCE_TREE WORK_DIR
set -euo pipefail
fonte=$(cd "$1" && pwd)
trabalho=$2

if [ "$(id -u)" -ne 0 ]; then
  echo "SKIP: building in a chroot needs root (debootstrap, chroot, mount)"
  exit 77
fi

raiz=$trabalho/chroot
espelho=http://deb.debian.org/debian
montagens=()
desmontar() {
  local i
  for ((i = ${#montagens[@]} - 1; i >= 0; i--)); do
    umount -l "${montagens[i]}" 2>/dev/null || true
  done
  montagens=()
}
montar() { # TYPE DIR
  mount -t "$1" "$1" "$raiz$2"
  montagens+=("$raiz$2")
}
trap desmontar EXIT

inicio_total=$SECONDS
inicio_etapa=$SECONDS
etapa() {
  echo "== [$(date -u +%H:%M:%S), $((SECONDS - inicio_etapa)) s since the last step] $*"
  inicio_etapa=$SECONDS
}
em() {
  chroot "$raiz" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin LC_ALL=C.UTF-8 \
    DEBIAN_FRONTEND=noninteractive "$@"
}
como() { # USER COMMAND...: a login-less shell of an unprivileged user in the chroot
  local usuario=$1
  shift
  chroot "$raiz" runuser -u "$usuario" -- env -i PATH=/usr/bin:/bin HOME=/nonexistent "$@"
}

etapa "Fresh Debian 12 chroot in $raiz"
if [ -d "$trabalho" ]; then
  # A chroot left by an interrupted run may still have its file systems mounted.
  { grep -F " $(realpath "$trabalho")/" /proc/mounts || true; } | cut -d' ' -f2 | sort -r |
    xargs -r -n1 umount -l
  rm -rf --one-file-system "$trabalho"
fi
mkdir -p "$trabalho"
debootstrap --variant=buildd bookworm "$raiz" "$espelho" >"$trabalho/debootstrap.log" 2>&1 || {
  tail -20 "$trabalho/debootstrap.log"
  echo "FAIL: debootstrap"
  exit 1
}
cp /etc/resolv.conf "$raiz/etc/resolv.conf"
montar proc /proc
montar devpts /dev/pts
montar tmpfs /dev/shm
cat >"$raiz/etc/apt/apt.conf.d/90vortelix" <<'EOF'
APT::Install-Recommends "false";
APT::Get::Assume-Yes "true";
Dpkg::Use-Pty "false";
EOF
em useradd --create-home construtor
em useradd --create-home outro

etapa "Upstream tarball (scripts/release) and source package"
versao=$(dpkg-parsechangelog -l "$fonte/debian/changelog" -S Version)
upstream=${versao%-*}
pasta=vortelix-$upstream
# As root in a tree of another user's: git accepts it for this run.
GIT_CONFIG_COUNT=1 GIT_CONFIG_KEY_0=safe.directory GIT_CONFIG_VALUE_0='*' \
  "$fonte/scripts/release" "$trabalho/lancamento" >/dev/null
orig=vortelix_$upstream.orig.tar.xz
mkdir -p "$raiz/build/fonte"
cp "$trabalho/lancamento/$orig" "$raiz/build/fonte/"
tar -C "$raiz/build/fonte" -xJf "$raiz/build/fonte/$orig"
tar -C "$fonte" -cf - debian | tar -C "$raiz/build/fonte/$pasta" -xf -
em sh -c "cd /build/fonte && dpkg-source --build $pasta >/dev/null"
rm -rf "${raiz:?}/build/fonte/$pasta"
dsc=/build/fonte/vortelix_$versao.dsc
echo "$orig: $(sha256sum <"$raiz/build/fonte/$orig" | cut -c1-16)...; $(basename "$dsc")"
em chown -R construtor:construtor /build

etapa "Build dependencies from $dsc"
em apt-get update -qq
em apt-get build-dep -qq "$dsc" >"$trabalho/build-dep.log" 2>&1 || {
  tail -20 "$trabalho/build-dep.log"
  echo "FAIL: apt-get build-dep"
  exit 1
}

construir() { # USER DIR DEB_BUILD_OPTIONS HOST_NAME SHUFFLE [PREFIX COMMAND...]
  # Unpacks the source package into DIR and builds it there as USER, on a
  # host of its own name, through PREFIX. With SHUFFLE=yes, DIR is a
  # disorderfs view of the tree that lists every folder in another order.
  local usuario=$1 destino=$2 opcoes=$3 anfitriao=$4 embaralhar=$5 perfil= arvore
  shift 5
  [[ $opcoes == *nocheck* ]] && perfil=-Pnocheck
  arvore=$destino
  [ "$embaralhar" = yes ] && arvore=/build/arvore-de-$usuario/$(basename "$destino")
  em install -d -o "$usuario" "$(dirname "$destino")" "$(dirname "$arvore")"
  como "$usuario" dpkg-source --no-check -x "$dsc" "$arvore" >/dev/null
  if [ "$embaralhar" = yes ]; then
    em install -d -o "$usuario" "$destino"
    disorderfs --quiet --multi-user=yes --shuffle-dirents=yes "$raiz$arvore" "$raiz$destino"
    montagens+=("$raiz$destino")
  fi
  unshare --uts -- sh -c 'hostname "$0" && exec "$@"' "$anfitriao" \
    chroot "$raiz" runuser -u "$usuario" -- env -i PATH=/usr/bin:/bin HOME=/nonexistent \
    "$@" sh -c "cd '$destino' && DEB_BUILD_OPTIONS='$opcoes' dpkg-buildpackage -us -uc -b $perfil"
}

etapa "First build (tests run by dh_auto_test)"
if ! construir construtor /build/a/$pasta parallel=2 construtor no >"$trabalho/build-1.log" 2>&1; then
  tail -60 "$trabalho/build-1.log"
  echo "FAIL: the package did not build in the clean chroot (log: $trabalho/build-1.log)"
  exit 1
fi
grep -q -- '"-GUnix Makefiles"' "$trabalho/build-1.log" &&
  echo "Built with CMake's default generator, Unix Makefiles (debhelper's choice)"
grep -E '^[0-9]+% tests passed|tests failed out of|Total Test time' "$trabalho/build-1.log" || true
mapfile -t debs < <(cd "$raiz/build/a" && ls ./*.deb)
echo "Built: ${debs[*]}"

etapa "The packages' files"
falhas=0
arquitetura=$(em dpkg --print-architecture)
id=$(sed -n 's/^set(VORTELIX_ID "\(.*\)")$/\1/p' "$fonte/identity.cmake")
declare -A esperado=(
  [vortelix]="./usr/bin/vortelix
./usr/share/applications/$id.desktop
./usr/share/doc/vortelix/README.md.gz
./usr/share/doc/vortelix/changelog.Debian.gz
./usr/share/doc/vortelix/changelog.gz
./usr/share/doc/vortelix/copyright
./usr/share/icons/hicolor/256x256/apps/vortelix.png
./usr/share/icons/hicolor/48x48/apps/vortelix.png
./usr/share/icons/hicolor/scalable/apps/vortelix.svg
./usr/share/lintian/overrides/vortelix
./usr/share/man/man1/vortelix.1.gz
./usr/share/metainfo/$id.metainfo.xml"
  [vortelix-cli]="./usr/bin/vortelix-cli
./usr/share/bash-completion/completions/vortelix-cli
./usr/share/doc/vortelix-cli/README.md.gz
./usr/share/doc/vortelix-cli/changelog.Debian.gz
./usr/share/doc/vortelix-cli/changelog.gz
./usr/share/doc/vortelix-cli/copyright
./usr/share/lintian/overrides/vortelix-cli
./usr/share/man/man1/vortelix-cli.1.gz"
)
desempacotado=$trabalho/desempacotado
for nome in vortelix vortelix-cli; do
  pacote=$raiz/build/a/${nome}_${versao}_$arquitetura.deb
  conteudo=$(dpkg-deb --contents "$pacote" | awk '$1 !~ /^d/ {print $6}' | sort)
  echo "$nome:"
  echo "$conteudo"
  [ "$conteudo" = "$(sort <<<"${esperado[$nome]}")" ] || {
    echo "FAIL: $nome holds other files than:"
    echo "${esperado[$nome]}"
    falhas=$((falhas + 1))
  }
  dpkg-deb --field "$pacote" Depends Recommends
  # Both programs use the shared C++ runtime, which Debian's updates reach.
  dpkg-deb --extract "$pacote" "$desempacotado"
done
cli=$raiz/build/a/vortelix-cli_${versao}_$arquitetura.deb
if dpkg-deb --field "$cli" Depends | grep -i qt; then
  echo "FAIL: vortelix-cli depends on Qt"
  falhas=$((falhas + 1))
fi
for programa in vortelix vortelix-cli; do
  readelf --dynamic "$desempacotado/usr/bin/$programa" | grep -qF '[libstdc++.so.6]' || {
    echo "FAIL: $programa does not load the shared C++ runtime (libstdc++.so.6)"
    falhas=$((falhas + 1))
  }
done
rm -rf "$desempacotado"

etapa "lintian --pedantic on the .dsc, the .changes and the .debs"
em apt-get install -qq lintian >"$trabalho/lintian-install.log" 2>&1
# Errors and warnings fail; pedantic and informational tags are shown, each
# either fixed or overridden with its reason in debian/. The overrides are
# shown too ("O:"), and lintian's own --fail-on would count the overridden
# ones, so the tags that fail are read from its report.
codigo=0
em sh -c "cd /build && lintian --pedantic --display-info --show-overrides --fail-on none \
       fonte/vortelix_$versao.dsc a/*.changes a/*.deb" >"$trabalho/lintian.log" 2>&1 || codigo=$?
relatorio=$(grep -v '^running with root privileges' "$trabalho/lintian.log" || true)
[ -z "$relatorio" ] || echo "$relatorio"
if [ "$codigo" -ne 0 ] || grep -qE '^[EW]: ' <<<"$relatorio"; then
  echo "FAIL: lintian reports errors or warnings, or did not run (exit code $codigo)"
  falhas=$((falhas + 1))
fi

etapa "autopkgtest on the installed packages"
em apt-get install -qq autopkgtest >"$trabalho/autopkgtest-install.log" 2>&1
if em sh -c "cd /build && autopkgtest --output-dir=/build/autopkgtest a/*.deb $dsc -- null" \
  >"$trabalho/autopkgtest.log" 2>&1; then
  cat "$raiz/build/autopkgtest/summary"
else
  tail -60 "$trabalho/autopkgtest.log"
  echo "FAIL: autopkgtest (log: $trabalho/autopkgtest.log)"
  falhas=$((falhas + 1))
fi

etapa "Second build under other conditions"
em apt-get install -qq faketime >"$trabalho/faketime-install.log" 2>&1
em localedef -i pt_BR -f UTF-8 pt_BR.UTF-8
# Each varies as reprotest varies it: a longer build path, folders listed in
# another order, a clock 398 days ahead, another time zone, umask, locale,
# user, host name and kernel version, one job instead of two, no address
# space randomisation, an extra variable and PATH entry, and the nocheck
# profile (which must not change the packages).
if ! construir outro /build/outro-caminho/mais-longo/$pasta "parallel=1 nocheck" outra-maquina yes \
  setarch "$(uname -m)" --uname-2.6 -R \
  faketime -f +398d \
  env TZ=GMT-14 LANG=pt_BR.UTF-8 LC_ALL=pt_BR.UTF-8 HOME=/nonexistent/outra \
  CAPTURE_ENVIRONMENT=i_capture_the_environment PATH=/usr/bin:/bin:/i_capture_the_path \
  sh -c 'umask 0002 && exec "$@"' sh >"$trabalho/build-2.log" 2>&1; then
  tail -60 "$trabalho/build-2.log"
  echo "FAIL: the second build failed (log: $trabalho/build-2.log)"
  exit 1
fi
for deb in "${debs[@]}"; do
  if cmp -s "$raiz/build/a/$deb" "$raiz/build/outro-caminho/mais-longo/$deb"; then
    echo "reproducible: $deb ($(sha256sum <"$raiz/build/a/$deb" | cut -c1-16)...)"
  else
    echo "FAIL: $deb differs between the two builds"
    # diffoscope ends with 1 on differences: that is what it is run for.
    diffoscope --text - "$raiz/build/a/$deb" "$raiz/build/outro-caminho/mais-longo/$deb" |
      head -100 || true
    falhas=$((falhas + 1))
  fi
done

etapa "Done in $((SECONDS - inicio_total)) s"
desmontar
if [ "$falhas" -ne 0 ]; then
  echo "FAIL: $falhas check(s) failed; logs in $trabalho"
  exit 1
fi
rm -rf --one-file-system "$raiz"
echo "The Debian package builds clean, passes lintian and autopkgtest, and is reproducible."

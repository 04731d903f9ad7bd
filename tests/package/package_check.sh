#!/usr/bin/env bash
# Builds the Debian package from a build tree with CPack, as scripts/package
# does, and checks what it holds, what it depends on and lintian's verdict.
# Usage: package_check.sh CPACK BUILD_DIR OUTPUT_DIR VERSION
set -uo pipefail
cpack=$1
construcao=$2
saida=$3
versao=$4

falhas=0
falha() {
  echo "FAIL: $*"
  falhas=$((falhas + 1))
}

rm -rf "$saida"
if ! registro=$("$cpack" --config "$construcao/CPackConfig.cmake" -B "$saida" 2>&1); then
  echo "$registro"
  echo "FAIL: cpack did not build the package"
  exit 1
fi
pacote=$saida/vortelix_${versao}_$(dpkg --print-architecture).deb
if [ ! -f "$pacote" ]; then
  echo "$registro"
  echo "FAIL: no $pacote"
  exit 1
fi

# What cmake --install puts in place, and Debian's copyright and changelog.
esperado=(
  ./usr/bin/vortelix
  ./usr/bin/vortelix-cli
  ./usr/share/bash-completion/completions/vortelix-cli
  ./usr/share/man/man1/vortelix-cli.1.gz
  ./usr/share/man/man1/vortelix.1.gz
  ./usr/share/applications/org.example.vortelix.desktop
  ./usr/share/doc/vortelix/changelog.gz
  ./usr/share/doc/vortelix/copyright
  ./usr/share/icons/hicolor/256x256/apps/vortelix.png
  ./usr/share/icons/hicolor/48x48/apps/vortelix.png
  ./usr/share/icons/hicolor/scalable/apps/vortelix.svg
  ./usr/share/metainfo/org.example.vortelix.metainfo.xml
)
conteudo=$(dpkg-deb --contents "$pacote" | awk '$1 !~ /^d/ {print $6}' | sort)
if ! diferenca=$(diff <(printf '%s\n' "${esperado[@]}" | sort) <(echo "$conteudo")); then
  falha "the package's files differ from the expected ones (< expected, > packaged):"
  echo "$diferenca"
fi

# The menu entry starts a program that the package installs in the PATH.
temporario=$(mktemp -d)
trap 'rm -rf "$temporario"' EXIT
dpkg-deb --extract "$pacote" "$temporario"
comando=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$temporario/usr/share/applications/org.example.vortelix.desktop")
[ -x "$temporario/usr/bin/$comando" ] || falha "the menu entry runs '$comando', which is not in /usr/bin"
zcat "$temporario/usr/share/doc/vortelix/changelog.gz" | head -1 | grep -q "^vortelix ($versao) " ||
  falha "the changelog's first entry is not for version $versao"

# Libraries from the binary (dpkg-shlibdeps); plugins and data loaded at run time.
nomes() { tr ',' '\n' | sed 's/^ *//; s/ .*//'; }
depende=$(dpkg-deb --field "$pacote" Depends | nomes)
recomenda=$(dpkg-deb --field "$pacote" Recommends | nomes)
for nome in libqt6widgets6 libqt6gui6 libstdc++6 qt6-qpa-plugins fonts-liberation; do
  grep -qxF "$nome" <<<"$depende" || falha "Depends lacks $nome: $(echo $depende)"
done
for nome in libcanberra0 sound-theme-freedesktop qt6-translations-l10n; do
  grep -qxF "$nome" <<<"$recomenda" || falha "Recommends lacks $nome: $(echo $recomenda)"
done

# Lintian's verdict: no error. Its warnings and notes are shown.
veredito=$(lintian --fail-on error "$pacote" 2>&1)
resultado=$?
grep -v '^running with root privileges' <<<"$veredito"
[ "$resultado" -eq 0 ] || falha "lintian reports errors (exit code $resultado)"

if [ "$falhas" -ne 0 ]; then
  exit 1
fi
echo "Package $pacote: contents, dependencies and lintian's verdict are right."

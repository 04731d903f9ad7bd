#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Equipe Vortelix
# scripts/release gives the same bytes from this repository and from a fresh
# clone made under another umask, time zone and locale, and its tarball is
# what a release holds: the committed tree under vortelix-<version>/ without
# debian/, entries sorted, owner 0, the last commit's time, modes 0644/0755.
# Exit code 77 (a skip) outside a git repository (an unpacked tarball).
#   release_check.sh SOURCE_TREE WORK_DIR
set -euo pipefail
fonte=$(cd "$1" && pwd)
trabalho=$2
if ! git -C "$fonte" rev-parse --verify -q HEAD >/dev/null; then
  echo "SKIP: $fonte is no git repository with a commit"
  exit 77
fi
rm -rf "$trabalho"
mkdir -p "$trabalho"
commit=$(git -C "$fonte" rev-parse HEAD)

"$fonte/scripts/release" "$trabalho/aqui" >/dev/null
git clone --quiet --no-hardlinks "$fonte" "$trabalho/clone"
git -C "$trabalho/clone" -c advice.detachedHead=false checkout --quiet "$commit"
(umask 0077 && TZ=Asia/Kolkata LC_ALL=C.UTF-8 "$trabalho/clone/scripts/release" "$trabalho/la") \
  >/dev/null

falhas=0
falha() {
  echo "FAIL: $*"
  falhas=$((falhas + 1))
}
cd "$trabalho"
tarball=$(cd aqui && ls vortelix-*.tar.xz)
versao=${tarball#vortelix-}
versao=${versao%.tar.xz}
cmp -s "aqui/$tarball" "la/$tarball" || falha "the clone's $tarball differs"
cmp -s "aqui/$tarball" "aqui/vortelix_$versao.orig.tar.xz" || falha "the .orig.tar.xz differs"

nomes=$(tar -tJf "aqui/$tarball")
grep -v "^vortelix-$versao/" <<<"$nomes" && falha "entries outside vortelix-$versao/"
grep "^vortelix-$versao/debian/" <<<"$nomes" && falha "debian/ is in the tarball"
[ "$nomes" = "$(LC_ALL=C sort <<<"$nomes")" ] || falha "entries are not sorted"
# Every committed file but debian/, and nothing else.
esperados=$(git -C "$fonte" ls-tree -r --name-only "$commit" | grep -v '^debian/' | LC_ALL=C sort)
[ "$(grep -v '/$' <<<"$nomes" | sed "s|^vortelix-$versao/||" | LC_ALL=C sort)" = "$esperados" ] ||
  falha "the files are not those of commit $commit without debian/"
quando=$(date -u -d "@$(git -C "$fonte" log -1 --format=%ct "$commit")" '+%Y-%m-%d %H:%M')
tar --numeric-owner --full-time -tvJf "aqui/$tarball" | TZ=UTC awk -v quando="$quando" '
  { split($2, dono, "/"); modo = substr($1, 2) }
  dono[1] != 0 || dono[2] != 0 { print "FAIL: owner " $2 ": " $NF; ruins++ }
  modo != "rw-r--r--" && modo != "rwxr-xr-x" && modo != "rwxrwxrwx" { print "FAIL: mode " $1 ": " $NF; ruins++ }
  END { exit ruins > 0 }' || falha "owners or modes"
TZ=UTC tar --full-time -tvJf "aqui/$tarball" | grep -v -F " $quando:" | head -3 | grep . &&
  falha "entries not dated by the last commit ($quando UTC)"

if [ "$falhas" -ne 0 ]; then
  exit 1
fi
echo "$tarball: $(sha256sum <"aqui/$tarball" | cut -c1-16)..., the same from a fresh clone"

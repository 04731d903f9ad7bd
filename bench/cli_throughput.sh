#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Equipe Vortelix
# vortelix-cli against GNU date, side by side in one run:
#   1. bulk conversion: one million random dates with times (14/09/1752 to
#      31/12/9999) through `vortelix-cli data -` and the same moments through
#      `date -f -` with a format of the same kind (date, time, weekday and month
#      names), both in pt_BR.UTF-8;
#   2. astronomical time: the same dates through `vortelix-cli data - --utc
#      --formato astro` (Julian Date, MJD, ISO 8601 in UTC) and through
#      `date -u -f -` with the seconds since 1970 and ISO 8601;
#   3. start-up: `vortelix-cli agora` against its floor, a C++ hello world
#      built with the same compiler, flags and runtime (bench/cli_floor.cpp,
#      target vortelix_cli_floor, looked for in the build of vortelix-cli),
#      and against `date +%s`: wall time with hyperfine (installed from
#      Debian when missing) or, failing that, a loop; then the instructions
#      each runs, the dynamic loader's included, under valgrind's callgrind
#      (installed when missing), in pt_BR.UTF-8 and in the C locale.
# Programs run interleaved after a warm-up; the figures are medians. A second
# vortelix-cli (an earlier build, say) is measured in the same run beside the
# first, for before and after figures side by side. ROUNDS 0 leaves out the
# bulk conversion.
#
#   bench/cli_throughput.sh [path/to/vortelix-cli] [rounds] [path/to/earlier/vortelix-cli]
set -euo pipefail
cd "$(dirname "$0")/.."

cli=${1:-build/release/src/cli/vortelix-cli}
rodadas=${2:-5}
antes=${3:-}
linhas=1000000
[ -x "$cli" ] || { echo "no $cli: build it first (cmake --build ...)" >&2; exit 1; }
piso=$(dirname "$cli")/../../bench/vortelix_cli_floor
[ -x "$piso" ] || { echo "no $piso: build it first (--target vortelix_cli_floor)" >&2; exit 1; }
[ -z "$antes" ] || [ -x "$antes" ] || { echo "no $antes" >&2; exit 1; }

# The C library's pt_BR, built here where the system has not generated it.
# An installed locale is read from the system's locale archive; one that
# LOCPATH names is looked up file by file, reading the locale aliases and
# trying each variant of the name for each category, some 45 K instructions a
# category that no installed locale costs. So, as root, the script runs again
# in a mount namespace of its own where a copy of the system's archive with
# pt_BR added stands in the system's place, and only elsewhere from LOCPATH.
if ! locale -a 2>/dev/null | grep -qix 'pt_BR.utf8' && [ -z "${VORTELIX_BENCH_LOCALE_COPY:-}" ] &&
  [ "$(id -u)" -eq 0 ] && unshare -m true 2>/dev/null; then
  copia=$(mktemp -d)
  mkdir -p "$copia/usr/lib/locale"
  cp -a /usr/lib/locale/. "$copia/usr/lib/locale/"
  if localedef --prefix="$copia" -i pt_BR -f UTF-8 pt_BR.UTF-8 >/dev/null 2>&1 ||
    LC_ALL=C localedef --prefix="$copia" --list-archive | grep -qix 'pt_BR.utf8'; then
    estado=0
    # shellcheck disable=SC2016 # expanded by the inner shell
    VORTELIX_BENCH_LOCALE_COPY=1 unshare -m sh -c 'mount --bind "$1" /usr/lib/locale && shift &&
      exec "$@"' sh "$copia/usr/lib/locale" "$PWD/bench/cli_throughput.sh" "$@" || estado=$?
    rm -rf "$copia"
    exit "$estado"
  fi
  rm -rf "$copia"
fi

trabalho=$(mktemp -d)
trap 'rm -rf "$trabalho"' EXIT

leitura="the system's locale archive"
[ -z "${VORTELIX_BENCH_LOCALE_COPY:-}" ] || leitura="a copy of the system's locale archive with pt_BR added"
if ! locale -a 2>/dev/null | grep -qix 'pt_BR.utf8'; then
  localedef -i pt_BR -f UTF-8 "$trabalho/pt_BR.UTF-8" 2>/dev/null || test -f "$trabalho/pt_BR.UTF-8/LC_TIME"
  export LOCPATH=$trabalho
  leitura="LOCPATH, file by file"
fi
# The measured programs run in pt_BR; the script's own arithmetic in C.
export LC_ALL=C TZ=UTC
pt=(env LC_ALL=pt_BR.UTF-8)

if [ "$rodadas" -gt 0 ]; then
# Random Julian days into Gregorian dates (Fliegel and Van Flandern), with a
# random time: dd/mm/yyyy hh:mm:ss for vortelix-cli, yyyy-mm-dd hh:mm:ss for date.
awk -v n=$linhas -v br="$trabalho/datas.txt" -v iso="$trabalho/datas-iso.txt" 'BEGIN {
  srand(13)
  for (i = 0; i < n; i++) {
    jd = 2361222 + int(rand() * (5373484 - 2361222 + 1))
    l = jd + 68569; k = int(4 * l / 146097); l = l - int((146097 * k + 3) / 4)
    a = int(4000 * (l + 1) / 1461001); l = l - int(1461 * a / 4) + 31
    m = int(80 * l / 2447); d = l - int(2447 * m / 80); l = int(m / 11)
    m = m + 2 - 12 * l; y = 100 * (k - 49) + a + l
    h = int(rand() * 24); mi = int(rand() * 60); s = int(rand() * 60)
    printf "%02d/%02d/%04d %02d:%02d:%02d\n", d, m, y, h, mi, s > br
    printf "%04d-%02d-%02d %02d:%02d:%02d\n", y, m, d, h, mi, s > iso
  }
}'

formato='+%d/%m/%Y	%H:%M:%S	%A, %d de %B de %Y.'
segundos() { # command... : wall seconds, output discarded
  local inicio fim
  inicio=$(date +%s%N)
  "$@" >/dev/null
  fim=$(date +%s%N)
  awk -v a="$inicio" -v b="$fim" 'BEGIN { printf "%.3f\n", (b - a) / 1e9 }'
}
mediana() { printf '%s\n' "$@" | sort -n | sed -n "$(( ($# + 1) / 2 ))p"; }

"${pt[@]}" "$cli" data - <"$trabalho/datas.txt" >"$trabalho/saida.txt" || true
if grep -q '^linha ' "$trabalho/saida.txt"; then
  echo "vortelix-cli refused lines of the sample:" >&2
  grep -m3 '^linha ' "$trabalho/saida.txt" >&2
  exit 1
fi
"${pt[@]}" date -f "$trabalho/datas-iso.txt" "$formato" >/dev/null

formato_astro='+%s	%Y-%m-%dT%H:%M:%SZ'
"${pt[@]}" "$cli" data - --utc --formato astro <"$trabalho/datas.txt" >"$trabalho/astro.txt" || true
if grep -q '^linha ' "$trabalho/astro.txt"; then
  echo "vortelix-cli --formato astro refused lines of the sample:" >&2
  grep -m3 '^linha ' "$trabalho/astro.txt" >&2
  exit 1
fi
"${pt[@]}" date -u -f "$trabalho/datas-iso.txt" "$formato_astro" >/dev/null

t_cli=(); t_date=(); t_antes=(); t_astro=(); t_date_astro=()
for _ in $(seq "$rodadas"); do
  t_cli+=("$(segundos "${pt[@]}" "$cli" data - <"$trabalho/datas.txt")")
  t_date+=("$(segundos "${pt[@]}" date -f "$trabalho/datas-iso.txt" "$formato")")
  [ -z "$antes" ] || t_antes+=("$(segundos "${pt[@]}" "$antes" data - <"$trabalho/datas.txt")")
  t_astro+=("$(segundos "${pt[@]}" "$cli" data - --utc --formato astro <"$trabalho/datas.txt")")
  t_date_astro+=("$(segundos "${pt[@]}" date -u -f "$trabalho/datas-iso.txt" "$formato_astro")")
done
m_cli=$(mediana "${t_cli[@]}")
m_date=$(mediana "${t_date[@]}")
echo "bulk, $linhas dates with times, median of $rodadas:"
echo "  vortelix-cli data -   ${m_cli} s   (${t_cli[*]})"
echo "  date -f -             ${m_date} s   (${t_date[*]})"
echo "  vortelix-cli is $(awk -v a="$m_date" -v b="$m_cli" 'BEGIN { printf "%.2f", a / b }') x as fast as GNU date"
if [ -n "$antes" ]; then
  m_antes=$(mediana "${t_antes[@]}")
  echo "  earlier build         ${m_antes} s   (${t_antes[*]}), $(awk -v a="$m_date" -v b="$m_antes" 'BEGIN { printf "%.2f", a / b }') x as fast as GNU date"
fi

m_astro=$(mediana "${t_astro[@]}")
m_date_astro=$(mediana "${t_date_astro[@]}")
echo "astronomical time, the same dates in UTC, median of $rodadas:"
echo "  vortelix-cli data - --utc --formato astro   ${m_astro} s   (${t_astro[*]})"
echo "  date -u -f - '$formato_astro'      ${m_date_astro} s   (${t_date_astro[*]})"
echo "  vortelix-cli is $(awk -v a="$m_date_astro" -v b="$m_astro" 'BEGIN { printf "%.2f", a / b }') x as fast as GNU date"
fi

if ! command -v hyperfine >/dev/null; then
  sudo=()
  [ "$(id -u)" -ne 0 ] && command -v sudo >/dev/null && sudo=(sudo)
  { "${sudo[@]}" apt-get install -y -qq hyperfine >/dev/null 2>&1; } || true
fi
echo "start-up, wall time (load $(cut -d' ' -f1-3 /proc/loadavg)):"
comandos=("$cli agora" "$piso" 'date +%s')
[ -z "$antes" ] || comandos+=("$antes agora")
if command -v hyperfine >/dev/null; then
  LC_ALL=pt_BR.UTF-8 hyperfine -N --warmup 50 --runs 1000 --export-csv "$trabalho/h.csv" \
    "${comandos[@]}" >/dev/null 2>"$trabalho/hyperfine.log"
  # command,mean,stddev,median,...: the medians, in seconds
  awk -F, 'NR > 1 { print $4 }' "$trabalho/h.csv" >"$trabalho/medianas"
  fonte="hyperfine median of 1000 runs"
else
  vezes=1000
  for comando in "${comandos[@]}"; do
    segundos "${pt[@]}" bash -c "for i in \$(seq $vezes); do $comando; done" |
      awk -v n="$vezes" '{ print $1 / n }'
  done >"$trabalho/medianas"
  fonte="mean of a loop of $vezes"
fi
awk -v fonte="$fonte" 'NR == 1 { c = $1 } NR == 2 { p = $1 } NR == 3 { d = $1 } NR == 4 { e = $1 } END {
  printf "  vortelix-cli agora    %.2f ms (%s): %.2f x the floor, %.2f x date +%%s\n", c * 1000, fonte, c / p, c / d
  printf "  C++ floor             %.2f ms\n", p * 1000
  printf "  date +%%s              %.2f ms\n", d * 1000
  if (e) printf "  earlier build         %.2f ms: %.2f x the floor, %.2f x date +%%s\n", e * 1000, e / p, e / d
}' "$trabalho/medianas"

# Instructions, which the machine's load does not change: one run of each
# under callgrind, whose count includes the dynamic loader.
if ! command -v valgrind >/dev/null; then
  sudo=()
  [ "$(id -u)" -ne 0 ] && command -v sudo >/dev/null && sudo=(sudo)
  "${sudo[@]}" apt-get install -y -qq --no-install-recommends valgrind >/dev/null
fi
instrucoes() { # locale command... : the instructions the command runs
  # shellcheck disable=SC2068 # the command is words on purpose
  env LC_ALL="$1" valgrind --tool=callgrind --callgrind-out-file="$trabalho/cg.out" ${@:2} \
    >/dev/null 2>&1
  awk '/^(summary|totals):/ { print $2; exit }' "$trabalho/cg.out"
}
echo
echo "start-up, instructions (callgrind, the dynamic loader's included; pt_BR.UTF-8 read from $leitura)"
echo
echo "| program | pt_BR.UTF-8 | × floor | × date +%s | C | × floor | × date +%s |"
echo "|---|---|---|---|---|---|---|"
nomes=("vortelix-cli agora" "C++ floor" "date +%s")
[ -z "$antes" ] || nomes+=("earlier build")
for local in pt_BR.UTF-8 C; do
  for comando in "${comandos[@]}"; do
    instrucoes "$local" "$comando"
  done >"$trabalho/instrucoes-$local"
done
for i in "${!nomes[@]}"; do
  paste "$trabalho/instrucoes-pt_BR.UTF-8" "$trabalho/instrucoes-C" | awk -v i=$((i + 1)) \
    -v nome="${nomes[i]}" 'NR == i { a = $1; b = $2 } NR == 2 { pa = $1; pb = $2 }
      NR == 3 { da = $1; db = $2 } END {
      printf "| %s | %.2f M | %.2f | %.2f | %.2f M | %.2f | %.2f |\n", nome, a / 1e6, a / pa, a / da,
        b / 1e6, b / pb, b / db }'
done

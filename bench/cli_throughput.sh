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
#   3. start-up: `vortelix-cli agora` against `date +%s`, with hyperfine
#      (installed from Debian when missing) or, failing that, a loop.
# Programs run interleaved after a warm-up; the figures are medians. A second
# vortelix-cli (an earlier build, say) is measured in the same run beside the
# first, for before and after figures side by side.
#
#   bench/cli_throughput.sh [path/to/vortelix-cli] [rounds] [path/to/earlier/vortelix-cli]
set -euo pipefail
cd "$(dirname "$0")/.."

cli=${1:-build/release/src/cli/vortelix-cli}
rodadas=${2:-5}
antes=${3:-}
linhas=1000000
[ -x "$cli" ] || { echo "no $cli: build it first (cmake --build ...)" >&2; exit 1; }
[ -z "$antes" ] || [ -x "$antes" ] || { echo "no $antes" >&2; exit 1; }

trabalho=$(mktemp -d)
trap 'rm -rf "$trabalho"' EXIT

# The C library's pt_BR, built here where the system has not generated it.
if ! locale -a 2>/dev/null | grep -qix 'pt_BR.utf8'; then
  localedef -i pt_BR -f UTF-8 "$trabalho/pt_BR.UTF-8" 2>/dev/null || test -f "$trabalho/pt_BR.UTF-8/LC_TIME"
  export LOCPATH=$trabalho
fi
# The measured programs run in pt_BR; the script's own arithmetic in C.
export LC_ALL=C TZ=UTC
pt=(env LC_ALL=pt_BR.UTF-8)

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

if ! command -v hyperfine >/dev/null; then
  sudo=()
  [ "$(id -u)" -ne 0 ] && command -v sudo >/dev/null && sudo=(sudo)
  { "${sudo[@]}" apt-get install -y -qq hyperfine >/dev/null 2>&1; } || true
fi
echo "start-up:"
if command -v hyperfine >/dev/null; then
  comandos=("$cli agora" 'date +%s')
  [ -z "$antes" ] || comandos+=("$antes agora")
  LC_ALL=pt_BR.UTF-8 hyperfine -N --warmup 50 --runs 1000 --export-csv "$trabalho/h.csv" \
    "${comandos[@]}" >/dev/null
  # command,mean,stddev,median,...: the medians, in seconds
  awk -F, 'NR == 2 { c = $4 } NR == 3 { d = $4 } NR == 4 { e = $4 } END {
    printf "  vortelix-cli agora    %.2f ms median (hyperfine, 1000 runs)\n", c * 1000
    printf "  date +%%s              %.2f ms median\n", d * 1000
    printf "  vortelix-cli agora takes %.2f x the time of date +%%s\n", c / d
    if (e) printf "  earlier build         %.2f ms median, %.2f x the time of date +%%s\n", e * 1000, e / d
  }' "$trabalho/h.csv"
else
  vezes=1000
  t1=$(segundos "${pt[@]}" bash -c "for i in \$(seq $vezes); do \"$cli\" agora; done")
  t2=$(segundos "${pt[@]}" bash -c "for i in \$(seq $vezes); do date +%s; done")
  t3=0
  [ -z "$antes" ] || t3=$(segundos "${pt[@]}" bash -c "for i in \$(seq $vezes); do \"$antes\" agora; done")
  awk -v a="$t1" -v b="$t2" -v e="$t3" -v n="$vezes" 'BEGIN {
    printf "  vortelix-cli agora    %.3f ms each (loop of %d)\n", a * 1000 / n, n
    printf "  date +%%s              %.3f ms each\n", b * 1000 / n
    printf "  vortelix-cli agora takes %.2f x the time of date +%%s\n", a / b
    if (e > 0) printf "  earlier build         %.3f ms each, %.2f x the time of date +%%s\n", e * 1000 / n, e / b
  }'
fi

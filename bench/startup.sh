#!/usr/bin/env bash
# Whole-process figures of the program: time from start until its window is
# on screen, resident memory after some clock ticks, and CPU time spent over a
# minute of ticking. Run on an X display, e.g.:
#   xvfb-run -a -s "-screen 0 1280x800x24" bench/startup.sh build/release/src/vortelix
set -euo pipefail

# xdotool's own --sync polls twice a second: too coarse for a start-up time.
esperar_janela() {
  until xdotool search --onlyvisible --pid "$1" --name "Calculadora" >/dev/null 2>&1; do
    sleep 0.005
  done
}

programa=${1:-build/release/src/vortelix}
vezes=${2:-10}
command -v xdotool >/dev/null || { echo "needs xdotool" >&2; exit 1; }

export XDG_RUNTIME_DIR=$(mktemp -d)
tempos=()
for _ in $(seq "$vezes"); do
  inicio=$(date +%s%N)
  "$programa" >/dev/null 2>&1 &
  pid=$!
  esperar_janela "$pid"
  fim=$(date +%s%N)
  tempos+=($(( (fim - inicio) / 1000000 )))
  kill "$pid"; wait "$pid" 2>/dev/null || true
done
mediana=$(printf '%s\n' "${tempos[@]}" | sort -n | sed -n "$(( (vezes + 1) / 2 ))p")
echo "start to window: median ${mediana} ms over ${vezes} runs (${tempos[*]})"

"$programa" >/dev/null 2>&1 &
pid=$!
esperar_janela "$pid"
sleep 5
rss=$(awk '/VmRSS/{print $2}' /proc/$pid/status)
cpu0=$(awk '{print $14 + $15}' /proc/$pid/stat)
sleep 60
cpu1=$(awk '{print $14 + $15}' /proc/$pid/stat)
rss1=$(awk '/VmRSS/{print $2}' /proc/$pid/status)
kill "$pid"; wait "$pid" 2>/dev/null || true
hz=$(getconf CLK_TCK)
echo "resident memory: ${rss} KiB after 5 s, ${rss1} KiB after 65 s"
echo "CPU over 60 s of clock ticks: $(( (cpu1 - cpu0) * 1000 / hz )) ms"

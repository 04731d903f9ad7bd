# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Equipe Vortelix
# Sourced by bench/startup and bench/idle: builds the program, the first-paint
# watcher, cpu_time and the floor programs (Release, build/bench, or the
# directory VORTELIX_BENCH_BUILD names), and starts a private
# desktop for them: Xvfb with -noreset, a D-Bus session bus of its own, the
# openbox window manager and the trayer notification area, all in a network
# namespace of their own (bench_isolar). Everything started here is ended
# when the script exits.

bench_raiz=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
bench_argumentos=("$@") # the sourcing script's, for bench_isolar
bench_build=${VORTELIX_BENCH_BUILD:-$bench_raiz/build/bench}

# The desktop tests' programs come from scripts/deps.sh; what only these
# benchmarks use (dbus, xdotool, x11-utils, valgrind) is installed here.
bench_instalar() {
  local faltam=() pacote
  for pacote in xvfb xauth dbus openbox trayer xdotool x11-utils valgrind; do
    dpkg-query -W -f='${Status}' "$pacote" 2>/dev/null | grep -q "install ok installed" ||
      faltam+=("$pacote")
  done
  [ ${#faltam[@]} -eq 0 ] && return 0
  local sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  echo "Installing for the benchmarks: ${faltam[*]}" >&2
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends \
    "${faltam[@]}" >/dev/null
}

bench_compilar() {
  # shellcheck source=../scripts/deps.sh
  source "$bench_raiz/scripts/deps.sh"
  vortelix_install_deps
  bench_instalar
  cmake -S "$bench_raiz" -B "$bench_build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DVORTELIX_TESTS=OFF >/dev/null
  cmake --build "$bench_build" -j 2 --target vortelix first_paint cpu_time vortelix_floor >/dev/null
  bench_vortelix=$bench_build/src/vortelix
  bench_floor=$bench_build/bench/vortelix_floor
  bench_watcher=$bench_build/bench/first_paint
  bench_cpu_time=$bench_build/bench/cpu_time
}

bench_pids=()
bench_temp=$(mktemp -d)
bench_encerrar() {
  local i
  for ((i = ${#bench_pids[@]} - 1; i >= 0; i--)); do
    kill "${bench_pids[i]}" 2>/dev/null || true
  done
  for ((i = ${#bench_pids[@]} - 1; i >= 0; i--)); do
    wait "${bench_pids[i]}" 2>/dev/null || true
  done
  rm -rf "$bench_temp"
}
trap bench_encerrar EXIT
trap 'exit 130' INT TERM

# The private desktop and the programs run in a network namespace of their
# own: the program's single-instance name (an abstract socket) and the
# session bus's abstract socket are then theirs alone, whatever copy the user
# runs. The script starts again inside one, once the build is done (the
# build may need the network for packages).
bench_isolar() {
  [ -n "${VORTELIX_BENCH_ISOLADO:-}" ] && return 0
  local isolar=()
  if unshare --net true 2>/dev/null; then
    isolar=(unshare --net)
  elif unshare --net --map-current-user true 2>/dev/null; then
    isolar=(unshare --net --map-current-user)
  else
    echo "note: no network namespace of its own; a running copy of the program may answer" >&2
    return 0
  fi
  rm -rf "$bench_temp"
  trap - EXIT
  exec env VORTELIX_BENCH_ISOLADO=1 "${isolar[@]}" "$0" "${bench_argumentos[@]}"
}

bench_desktop() {
  bench_isolar
  # A further namespace for each program that runs beside others, so that
  # two copies of Vortelix (visible and hidden, or an older build) both run.
  bench_rede_propria=()
  if unshare --net true 2>/dev/null; then
    bench_rede_propria=(unshare --net)
  elif unshare --net --map-current-user true 2>/dev/null; then
    bench_rede_propria=(unshare --net --map-current-user)
  fi
  # Xvfb writes its display number to the descriptor once it accepts clients.
  # In a network namespace of its own every number looks free to Xvfb's own
  # search, so the number is chosen here, among those without a lock file in
  # /tmp, which every server shares; a server that finds it taken after all
  # ends, and the next one is tried.
  local fifo=$bench_temp/display numero= candidato
  mkfifo "$fifo"
  for candidato in $(seq 200 399); do
    [ -e "/tmp/.X$candidato-lock" ] && continue
    Xvfb ":$candidato" -displayfd 3 -noreset -nolisten tcp -screen 0 1280x800x24 \
      3>"$fifo" 2>"$bench_temp/xvfb.log" &
    if read -r -t 20 numero <"$fifo"; then
      bench_pids+=($!)
      break
    fi
    kill $! 2>/dev/null || true
  done
  [ -n "$numero" ] || { echo "Xvfb did not start" >&2; cat "$bench_temp/xvfb.log" >&2; exit 1; }
  export DISPLAY=":$numero"

  # A session bus of its own, so that nothing of the caller's desktop answers.
  local endereco
  # On a path, not an abstract socket: programs in a network namespace of
  # their own (bench_rede_propria) reach it too, as they reach Xvfb's.
  dbus-daemon --session --fork --address="unix:path=$bench_temp/bus" \
    --print-address=3 --print-pid=4 \
    3>"$bench_temp/dbus-address" 4>"$bench_temp/dbus-pid"
  endereco=$(head -n1 "$bench_temp/dbus-address")
  bench_pids+=("$(head -n1 "$bench_temp/dbus-pid")")
  export DBUS_SESSION_BUS_ADDRESS=$endereco

  export XDG_RUNTIME_DIR=$bench_temp/runtime
  mkdir -m 700 "$XDG_RUNTIME_DIR"
  export QT_QPA_PLATFORM=xcb NO_AT_BRIDGE=1
  unset WAYLAND_DISPLAY SESSION_MANAGER

  openbox --sm-disable >"$bench_temp/openbox.log" 2>&1 &
  bench_pids+=($!)
  "$bench_watcher" --timeout 20 --wait-selection WM_S0
  trayer --edge bottom --align right --widthtype request --height 24 --SetDockType true \
    >"$bench_temp/trayer.log" 2>&1 &
  bench_pids+=($!)
  "$bench_watcher" --timeout 20 --wait-selection _NET_SYSTEM_TRAY_S0
}

# Median of the numbers on standard input, one a line.
bench_mediana() {
  sort -g | awk '{ v[NR] = $1 } END {
    if (NR == 0) { print "nan"; exit }
    if (NR % 2) printf "%.1f\n", v[(NR + 1) / 2]
    else printf "%.1f\n", (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

bench_maquina() {
  local cpu
  cpu=$(awk -F': ' '/^model name/ { print $2; exit }' /proc/cpuinfo)
  echo "$(date +%F), ${cpu:-unknown CPU}, $(nproc) cores, $(uname -r), load $(cut -d' ' -f1-3 /proc/loadavg)"
}

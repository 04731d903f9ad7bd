#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Equipe Vortelix
# Runs the program under Xvfb on a private session bus, starts the AT-SPI bus
# there and has a check script work the program through it, as a screen
# reader does. Exit code 77 (a skip) only when no session bus or AT-SPI bus
# can be had.
# Usage: atspi_check.sh SCRIPT PROGRAM [ARGUMENTS...]
set -uo pipefail
script=$1
programa=$2
shift 2
aqui=$(cd "$(dirname "$0")" && pwd)

for ferramenta in dbus-run-session xvfb-run /usr/bin/python3; do
  if ! command -v "$ferramenta" >/dev/null; then
    echo "SKIP: $ferramenta is missing: no session bus for the AT-SPI bus"
    exit 77
  fi
done

# A private runtime directory for the AT-SPI bus socket, and a network
# namespace of the run's own: the program's single-instance name (an abstract
# socket) and the buses' abstract sockets stay apart from any other run.
isolar=()
if unshare --net true 2>/dev/null; then
  isolar=(unshare --net)
elif unshare --net --map-current-user true 2>/dev/null; then
  isolar=(unshare --net --map-current-user)
else
  echo "note: no network namespace of its own; another run of the program may answer" >&2
fi
execucao=$(mktemp -d)
trap 'rm -rf "$execucao"' EXIT
export XDG_RUNTIME_DIR=$execucao
unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS QT_LINUX_ACCESSIBILITY_ALWAYS_ON
# The scripts share code by import; no byte code is left in the source tree.
export PYTHONDONTWRITEBYTECODE=1

"${isolar[@]}" dbus-run-session -- xvfb-run -a -s "-screen 0 1024x768x24" \
  /usr/bin/python3 "$aqui/$script" "$programa" "$@"

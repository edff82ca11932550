#!/usr/bin/env bash
# Runs one test on a session bus of its own, as a desktop session has one: the toolkit's bridge
# asks that bus for the accessibility bus, whose launcher and registry the bus starts on
# demand, and a screen reader's side reads the program there. Nothing of the machine's own
# sessions is used, and everything the buses start ends with them.
#
# Usage: run_on_accessibility_bus.sh PYTHON READER TEST [ARGUMENTS...]
set -euo pipefail

python=$1
reader=$2
shift 2

# The launcher keeps the accessibility bus's address under the runtime folder; root in CI may
# have none.
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
export XDG_RUNTIME_DIR=$runtime
# The bridge is on without asking the desktop's settings whether a screen reader runs.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export PLUMORA_ATSPI_PYTHON=$python PLUMORA_ATSPI_READER=$reader
unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS

dbus-run-session -- "$@"

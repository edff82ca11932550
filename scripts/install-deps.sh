#!/usr/bin/env bash
# Installs every Debian 12 package that building, running, testing, benchmarking and
# packaging Plumora need, on a machine that has no more than bash, apt and dpkg. Safe to run
# again: when every package is already installed it changes nothing and needs no network.
set -euo pipefail

packages=(
    # build; make only for the Makefile's shortcuts; the charts of the teacher's page, which
    # need the OpenGL module's development files that their package does not pull in
    cmake make g++ gcc qt6-base-dev libgl-dev qt6-charts-dev libqt6opengl6-dev
    # run: the Japanese font, the toolkit's SVG icon engine, its SQLite driver for the
    # practice record (qt6-base-dev above carries Qt SQL's headers and CMake package), and its
    # own dialogs' Japanese (files, printing, Yes and No)
    fonts-ipafont-gothic libqt6svg6 libqt6sql6-sqlite qt6-translations-l10n
    # run: the toolkit's PostgreSQL driver, for a school that keeps its classes' record on its
    # own server (loaded only when one is configured)
    libqt6sql6-psql
    # tests: a real X server, real input through XTEST, window tools, screenshots, formatting
    # (git lists the files)
    xvfb xauth x11-utils xdotool imagemagick fontconfig fonts-dejavu-core libx11-dev libxtst-dev
    clang-format git
    # tests: the platform's side of accessibility, switched on where a screen reader would
    qt6-base-private-dev
    # tests: a screen reader's side, over the real accessibility bus: a session bus of the
    # test's own (dbus-run-session), the accessibility bus's launcher and registry, and Python's
    # AT-SPI library that reads the program as Orca does
    dbus-bin dbus-daemon at-spi2-core python3-pyatspi
    # tests: the Japanese locale definitions that the locale test compiles
    locales
    # tests: a worksheet's PDF read back as text and as pixels (pdftotext, pdfinfo, pdftoppm)
    poppler-utils
    # tests: a real PostgreSQL server of the tests' own (initdb and postgres in a temporary
    # folder, on a Unix socket there), started and stopped by the tests themselves
    postgresql
    # benchmarks
    libbenchmark-dev
    # packaging and its checks; CPack's Debian generator runs `file` on every binary
    dpkg-dev file desktop-file-utils appstream
)

missing=()
for package in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null || true)
    [[ $status == installed ]] || missing+=("$package")
done
if ((${#missing[@]} == 0)); then
    echo "install-deps: all ${#packages[@]} packages are installed"
    exit 0
fi
echo "install-deps: installing ${missing[*]}"

if [[ $(id -u) -eq 0 ]]; then
    sudo=()
elif command -v sudo >/dev/null; then
    sudo=(sudo)
else
    echo "install-deps: not root and no sudo; as root run: bash $0" >&2
    exit 1
fi
apt=("${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -q -o DPkg::Lock::Timeout=300)
"${apt[@]}" update
"${apt[@]}" install -y --no-install-recommends "${packages[@]}"

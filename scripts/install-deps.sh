#!/usr/bin/env bash
# Installs every Debian 12 package that building, running, testing, benchmarking and
# packaging Plumora need. Safe to run again.
set -euo pipefail

packages=(
    # build
    cmake make g++ gcc qt6-base-dev libgl-dev
    # run: the Japanese font and the toolkit's SVG icon engine
    fonts-ipafont-gothic libqt6svg6
    # tests: a real X server, window tools, screenshots, formatting
    xvfb xauth x11-utils xdotool imagemagick fontconfig fonts-dejavu-core libx11-dev libxtst-dev clang-format
    # tests: the Japanese locale definitions that the locale test compiles
    locales
    # benchmarks
    libbenchmark-dev
    # packaging and its checks
    dpkg-dev desktop-file-utils appstream
)

if [[ $(id -u) -eq 0 ]]; then
    sudo=()
else
    sudo=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -q
"${sudo[@]}" apt-get install -y -q --no-install-recommends "${packages[@]}"

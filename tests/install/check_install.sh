#!/usr/bin/env bash
# End-to-end check of installing plumora: staged `cmake --install`, metadata
# validation, the .deb from cpack, a real apt install, a start under Xvfb and
# the removal of the package again.
#
# Usage: check_install.sh BUILD_DIR
#   BUILD_DIR is configured with CMAKE_BUILD_TYPE=Release and
#   CMAKE_INSTALL_PREFIX=/usr, and already built.
set -euo pipefail

readonly APP_ID=io.github.plumora.Plumora
readonly PKG=plumora
readonly TITLE='Kelvora！！'
readonly WIDTH=1129
readonly HEIGHT=619
readonly ICON_SIZES=(16 32 48 128 256)
# Bounds for every wait, so a hung program cannot hang CI.
readonly WINDOW_TIMEOUT=30
readonly EXIT_TIMEOUT=15
readonly X_SESSION_TIMEOUT=120

SELF=$(readlink -f "${BASH_SOURCE[0]}")
readonly SELF

pass() {
    echo "PASS: $*"
    echo pass >>"$RESULTS"
}

fail() {
    echo "FAIL: $*"
    echo fail >>"$RESULTS"
}

# check DESCRIPTION COMMAND...: runs the command, records PASS or FAIL.
check() {
    local what=$1
    shift
    if "$@"; then pass "$what"; else fail "$what"; fi
}

# check_logged DESCRIPTION COMMAND...: like check, but shows the command's
# output only when it fails.
check_logged() {
    local what=$1 log
    shift
    log=$(mktemp)
    if "$@" >"$log" 2>&1; then
        pass "$what"
    else
        cat "$log"
        fail "$what"
    fi
    rm -f "$log"
}

count() {
    local n
    n=$(grep -cx "$1" "$RESULTS" || true)
    echo "${n:-0}"
}

# ---------------------------------------------------------------------------
# Part run inside xvfb-run: start the installed program, find its window,
# close it like a window manager would and collect the exit status.
# ---------------------------------------------------------------------------
under_x() {
    local tmp=$1
    RESULTS=$tmp/results
    local app_log=$tmp/plumora.log
    local win=''
    # Global, because the EXIT trap runs after this function has returned.
    APP_PID=''

    export LC_ALL=C.UTF-8
    export QT_QPA_PLATFORM=xcb
    export XDG_RUNTIME_DIR=$tmp/runtime
    mkdir -p "$XDG_RUNTIME_DIR"
    chmod 700 "$XDG_RUNTIME_DIR"

    stop_app() {
        if [[ -n $APP_PID ]] && kill -0 "$APP_PID" 2>/dev/null; then
            kill -TERM "$APP_PID" 2>/dev/null || true
            sleep 1
            kill -KILL "$APP_PID" 2>/dev/null || true
        fi
    }
    trap stop_app EXIT

    /usr/bin/plumora >"$app_log" 2>&1 &
    APP_PID=$!

    win=$(timeout "$WINDOW_TIMEOUT" xdotool search --sync --name "^${TITLE}\$" 2>/dev/null | head -n 1 || true)
    if [[ -z $win ]]; then
        fail "window titled '$TITLE' appears within ${WINDOW_TIMEOUT}s"
        echo "--- named windows ---"
        xwininfo -root -tree | grep -E '^ +0x[0-9a-f]+ "' || true
        echo "--- program output ---"
        cat "$app_log"
        return 0
    fi
    pass "window titled '$TITLE' appears (id $win)"

    local geometry w h
    geometry=$(xwininfo -id "$win")
    w=$(awk '/^ *Width:/ {print $2}' <<<"$geometry")
    h=$(awk '/^ *Height:/ {print $2}' <<<"$geometry")
    check "window is ${WIDTH}x${HEIGHT} (got ${w}x${h})" test "${w}x${h}" = "${WIDTH}x${HEIGHT}"

    # The desktop entry's StartupWMClass relies on the instance part of WM_CLASS.
    local wm_class
    wm_class=$(xprop -id "$win" WM_CLASS 2>/dev/null || true)
    check "WM_CLASS instance is \"$PKG\" ($wm_class)" grep -q "= \"$PKG\"," <<<"$wm_class"

    "$tmp/close-window" "$win"

    local waited=0
    while kill -0 "$APP_PID" 2>/dev/null && ((waited < EXIT_TIMEOUT * 10)); do
        sleep 0.1
        waited=$((waited + 1))
    done
    if kill -0 "$APP_PID" 2>/dev/null; then
        fail "program exits within ${EXIT_TIMEOUT}s after its window is closed"
        stop_app
        wait "$APP_PID" 2>/dev/null || true
        APP_PID=''
        return 0
    fi
    local status=0
    wait "$APP_PID" || status=$?
    APP_PID=''
    check "program exits with status 0 after its window is closed (got $status)" test "$status" -eq 0
    if [[ $status -ne 0 ]]; then
        echo "--- program output ---"
        cat "$app_log"
    fi
}

if [[ ${1:-} == --under-x ]]; then
    under_x "$2"
    exit 0
fi

# ---------------------------------------------------------------------------
# Main part.
# ---------------------------------------------------------------------------
if [[ $# -ne 1 ]]; then
    echo "usage: $0 BUILD_DIR" >&2
    exit 2
fi
BUILD_DIR=$(readlink -f "$1")
readonly BUILD_DIR
if [[ ! -f $BUILD_DIR/CMakeCache.txt ]]; then
    echo "FAIL: $BUILD_DIR is not a configured CMake build directory" >&2
    exit 1
fi

if [[ $(id -u) -eq 0 ]]; then
    SUDO=()
else
    SUDO=(sudo)
fi
APT=("${SUDO[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -y -q -o DPkg::Lock::Timeout=120)

tmp=$(mktemp -d /tmp/plumora-install-check.XXXXXX)
# apt hands local .deb files to the unprivileged _apt user, which must be able to read them.
chmod 755 "$tmp"
RESULTS=$tmp/results
: >"$RESULTS"

package_present() {
    local status
    status=$(dpkg-query -W -f='${db:Status-Status}' "$PKG" 2>/dev/null || true)
    [[ -n $status && $status != not-installed ]]
}

purge_package() {
    if package_present; then
        "${APT[@]}" purge "$PKG" >"$tmp/apt-purge.log" 2>&1 || {
            cat "$tmp/apt-purge.log"
            return 1
        }
    fi
}

cleanup() {
    local rc=$?
    # The package must never outlive the check, whatever failed above.
    if package_present; then
        echo "cleanup: removing $PKG"
        purge_package || echo "FAIL: could not remove $PKG during cleanup"
    fi
    rm -rf "$tmp"
    exit "$rc"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

missing=()
for tool in cmake cpack desktop-file-validate appstreamcli dpkg-deb dpkg-shlibdeps \
    apt-get xvfb-run xauth xdotool xwininfo xprop fc-list cc od ldd; do
    command -v "$tool" >/dev/null 2>&1 || missing+=("$tool")
done
if ((${#missing[@]})); then
    echo "FAIL: missing tools: ${missing[*]}"
    exit 1
fi

echo "== staged install"
stage=$tmp/stage
if cmake --install "$BUILD_DIR" --prefix "$stage/usr" >"$tmp/install.log" 2>&1; then
    pass "cmake --install into a staging directory"
else
    cat "$tmp/install.log"
    fail "cmake --install into a staging directory"
fi

# png_size FILE: prints "WIDTHxHEIGHT" read from the PNG header.
png_size() {
    local -a b
    read -r -a b < <(od -An -v -tu1 -j16 -N8 "$1")
    ((${#b[@]} == 8)) || return 1
    echo "$(((b[0] << 24) | (b[1] << 16) | (b[2] << 8) | b[3]))x$(((b[4] << 24) | (b[5] << 16) | (b[6] << 8) | b[7]))"
}

desktop=$stage/usr/share/applications/$APP_ID.desktop
metainfo=$stage/usr/share/metainfo/$APP_ID.metainfo.xml
check "executable usr/bin/$PKG" test -x "$stage/usr/bin/$PKG"
check "desktop entry usr/share/applications/$APP_ID.desktop" test -f "$desktop"
check "metainfo usr/share/metainfo/$APP_ID.metainfo.xml" test -f "$metainfo"
check "scalable icon" test -s "$stage/usr/share/icons/hicolor/scalable/apps/$APP_ID.svg"
for size in "${ICON_SIZES[@]}"; do
    png=$stage/usr/share/icons/hicolor/${size}x${size}/apps/$APP_ID.png
    got=$( { [[ -f $png ]] && png_size "$png"; } || echo missing)
    check "${size}x${size} icon is a ${size}x${size} PNG (got $got)" test "$got" = "${size}x${size}"
done

echo "== metadata validation"
if [[ -f $desktop ]]; then
    check_logged "desktop-file-validate" desktop-file-validate "$desktop"
fi
if [[ -f $metainfo ]]; then
    check_logged "appstreamcli validate --no-net" appstreamcli validate --no-net "$metainfo"
    # Also checks that the launchable points at a desktop entry present in the tree.
    check_logged "appstreamcli validate-tree --no-net" appstreamcli validate-tree --no-net "$stage"
fi

echo "== Debian package"
deb=''
if (cd "$BUILD_DIR" && cpack -G DEB) >"$tmp/cpack.log" 2>&1; then
    deb=$(sed -n 's/^CPack: - package: \(.*\.deb\) generated\.$/\1/p' "$tmp/cpack.log" | tail -n 1)
fi
if [[ -n $deb && -f $deb ]]; then
    pass "cpack -G DEB built $(basename "$deb")"
else
    cat "$tmp/cpack.log"
    fail "cpack -G DEB"
    echo "install: $(count pass) passed, $(count fail) failed"
    exit 1
fi
deb=$(readlink -f "$deb")

dpkg-deb -f "$deb" Package Version Architecture Section Depends
depends=$(dpkg-deb -f "$deb" Depends)
check "package name is $PKG" test "$(dpkg-deb -f "$deb" Package)" = "$PKG"
check "section is education" test "$(dpkg-deb -f "$deb" Section)" = education
# The package version and the newest release in the metainfo must agree.
release=$(grep -o '<release [^>]*version="[^"]*"' "$metainfo" 2>/dev/null | head -n 1 | sed 's/.*version="\([^"]*\)"/\1/' || true)
check "package version equals newest metainfo release ($release)" test "$(dpkg-deb -f "$deb" Version)" = "$release"
# libqt6widgets6 brings libqt6gui6, which holds the xcb platform plugin; the toolkit's
# dialogs speak Japanese with qt6-translations-l10n.
for dep in fonts-ipafont-gothic libqt6widgets6 qt6-translations-l10n; do
    check "Depends names $dep" grep -Eq "(^|, )$dep( |,|$)" <<<"$depends"
done
# A school's server is reached through the toolkit's PostgreSQL driver, there when apt installs
# what a package recommends, as it does by default.
check "Recommends names libqt6sql6-psql" grep -Eq "(^|, )libqt6sql6-psql( |,|$)" <<<"$(dpkg-deb -f "$deb" Recommends)"
contents=$(dpkg-deb -c "$deb" | awk '{print $NF}')
check "package holds /usr/bin/$PKG" grep -qx "./usr/bin/$PKG" <<<"$contents"
no_dev_files() { ! grep -Eq '^\./usr/include/|\.a$|/cmake/' <<<"$contents"; }
check "package holds no headers, static or CMake files" no_dev_files

echo "== apt install"
# A run that was killed before its cleanup may have left the package behind.
purge_package
if "${APT[@]}" install "$deb" >"$tmp/apt-install.log" 2>&1; then
    pass "apt-get install $(basename "$deb")"
else
    cat "$tmp/apt-install.log"
    fail "apt-get install $(basename "$deb")"
fi
dpkg_owns_binary() { dpkg -S "/usr/bin/$PKG" 2>/dev/null | grep -q "^$PKG:"; }
check "dpkg owns /usr/bin/$PKG" dpkg_owns_binary
check "installed desktop entry" test -f "/usr/share/applications/$APP_ID.desktop"
check "a Japanese IPA Gothic font is available" bash -c 'fc-list :lang=ja family | grep -qi "IPA.*Gothic"'

echo "== the program's own libraries"
# They live in a private folder, found through RUNPATH; the teacher's tools and paper are
# loaded from there when first used, so nothing at start would show one that is missing.
libraries=$(dpkg -L "$PKG" 2>/dev/null | grep -E '/libplumora_[a-z_]+\.so$' || true)
check "package holds the teacher's and paper's libraries" \
    grep -q '/libplumora_teacher\.so$' <<<"$libraries"
private_folder() { ! grep -Eqv '^/usr/lib/[^/]+/plumora/' <<<"$libraries"; }
check "its libraries are in a private folder, off the system's library path" private_folder
finds_all() { ldd "$1" >"$tmp/ldd.log" 2>&1 && ! grep -q 'not found' "$tmp/ldd.log"; }
for file in "/usr/bin/$PKG" $libraries; do
    check "$(basename "$file") finds every library it needs" finds_all "$file"
done
# The command line loads paper on its own, with no display.
sheet=$tmp/sheet.pdf
check_logged "plumora --worksheet loads paper and writes a PDF" \
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM PLUMORA_DATA_DIR="$tmp/data" \
    HOME="$tmp" "/usr/bin/$PKG" --worksheet -o "$sheet"
check "the worksheet PDF is there" test -s "$sheet"

echo "== start under Xvfb"
# Closing the window the way a window manager does (WM_DELETE_WINDOW) lets the
# program quit by itself, so its exit status means something; xdotool cannot send that.
cat >"$tmp/close-window.c" <<'EOF'
#include <X11/Xlib.h>
#include <stdlib.h>

int main(int argc, char **argv)
{
    if (argc != 2)
        return 2;
    Display *dpy = XOpenDisplay(NULL);
    if (!dpy)
        return 1;
    Window win = (Window)strtoul(argv[1], NULL, 0);
    XEvent ev = {0};
    ev.xclient.type = ClientMessage;
    ev.xclient.window = win;
    ev.xclient.message_type = XInternAtom(dpy, "WM_PROTOCOLS", False);
    ev.xclient.format = 32;
    ev.xclient.data.l[0] = (long)XInternAtom(dpy, "WM_DELETE_WINDOW", False);
    ev.xclient.data.l[1] = CurrentTime;
    Status ok = XSendEvent(dpy, win, False, NoEventMask, &ev);
    XCloseDisplay(dpy);
    return ok ? 0 : 1;
}
EOF
if cc -o "$tmp/close-window" "$tmp/close-window.c" -lX11 2>"$tmp/cc.log"; then
    if [[ -x /usr/bin/$PKG ]]; then
        timeout "$X_SESSION_TIMEOUT" xvfb-run -a -s "-screen 0 1280x1024x24" \
            bash "$SELF" --under-x "$tmp" ||
            fail "Xvfb session ran to its end"
    else
        fail "/usr/bin/$PKG exists after the apt install, so it can be started"
    fi
else
    cat "$tmp/cc.log"
    fail "build the window-closing helper (needs gcc and libx11-dev)"
fi

echo "== apt remove"
if purge_package; then
    pass "apt-get purge $PKG"
else
    fail "apt-get purge $PKG"
fi
check "/usr/bin/$PKG is gone" test ! -e "/usr/bin/$PKG"
package_absent() { ! package_present; }
check "dpkg no longer lists $PKG" package_absent

passed=$(count pass)
failed=$(count fail)
echo "install: $passed passed, $failed failed"
((failed == 0))

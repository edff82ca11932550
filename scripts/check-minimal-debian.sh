#!/usr/bin/env bash
# Runs the README's test command the way a fresh machine would: as root in a minimal Debian 12
# (`debootstrap --variant=minbase bookworm`, so bash, apt and dpkg and little else) that holds
# a clone of this repository's committed HEAD. Shows whether the command really installs
# everything it needs. Takes 20 minutes or more; not part of CI.
#
# Usage: sudo bash scripts/check-minimal-debian.sh
#
# The test command is the README line that ends in "# install, build and run every test".
# The Debian mirror is the host's own (its apt sources), or $PLUMORA_DEBIAN_MIRROR.
# Everything lives in a folder under /var/tmp that is unmounted and removed on exit, also on
# failure or Ctrl-C. Exits with the test command's status.
# shellcheck disable=SC2317  # the cleanup functions run from the EXIT trap
set -euo pipefail

readonly SUITE=bookworm
readonly MARKER='# install, build and run every test'
readonly FALLBACK_MIRROR=http://deb.debian.org/debian
# Room for the system, the packages and the normal, sanitizer and release builds.
readonly MIN_FREE_GIB=15

if [[ $(id -u) -ne 0 ]]; then
    exec sudo bash "$(readlink -f "${BASH_SOURCE[0]}")" "$@"
fi

started=$SECONDS
repo=$(git -C "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")" rev-parse --show-toplevel)
readme=$repo/README.md

# The test command, from the committed README (the one that is cloned and tested).
test_command=$(git -C "$repo" show HEAD:README.md |
    sed -n "s/^ \{4\}\(.*[^ ]\) *${MARKER}\$/\1/p")
if [[ -z $test_command || $(wc -l <<<"$test_command") -ne 1 ]]; then
    echo "check-minimal-debian: need exactly one line ending in '$MARKER' in $readme" >&2
    exit 2
fi

branch=$(git -C "$repo" symbolic-ref --short -q HEAD || true)
commit=$(git -C "$repo" rev-parse HEAD)
if [[ -n $(git -C "$repo" status --porcelain --untracked-files=no) ]]; then
    echo "check-minimal-debian: uncommitted changes are not tested, only $commit"
fi

# The host's mirror for the suite: the first `deb` source that carries it, one-line or deb822.
host_mirror() {
    local f
    for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [[ -f $f ]] || continue
        awk -v suite="$SUITE" '
            $1 == "deb" {
                i = 2
                if ($i ~ /^\[/) { while ($i !~ /\]$/) ++i; ++i }
                if ($(i + 1) == suite) print $i
            }' "$f"
    done
    for f in /etc/apt/sources.list.d/*.sources; do
        [[ -f $f ]] || continue
        awk -v suite="$SUITE" '
            function flush() {
                if (types ~ /(^| )deb( |$)/ && (" " suites " ") ~ (" " suite " ") &&
                    tolower(enabled) != "no") {
                    split(uris, u, " ")
                    print u[1]
                }
                types = uris = suites = enabled = ""
            }
            /^[ \t]*$/ { flush(); next }
            /^#/ { next }
            { key = tolower($1); $1 = ""; sub(/^ +/, "") }
            key == "types:" { types = $0 }
            key == "uris:" { uris = $0 }
            key == "suites:" { suites = $0 }
            key == "enabled:" { enabled = $0 }
            END { flush() }' "$f"
    done
}
mirror=${PLUMORA_DEBIAN_MIRROR:-$(host_mirror | head -n 1)}
mirror=${mirror:-$FALLBACK_MIRROR}

# Host tools.
need=()
command -v debootstrap >/dev/null || need+=(debootstrap)
command -v git >/dev/null || need+=(git)
if ((${#need[@]})); then
    echo "check-minimal-debian: installing ${need[*]} on the host"
    DEBIAN_FRONTEND=noninteractive apt-get -q update
    DEBIAN_FRONTEND=noninteractive apt-get -q install -y --no-install-recommends "${need[@]}"
fi

scratch_parent=/var/tmp
free_gib=$(df --output=avail -BG "$scratch_parent" | tail -n 1 | tr -dc 0-9)
if ((free_gib < MIN_FREE_GIB)); then
    echo "check-minimal-debian: ${free_gib} GiB free in $scratch_parent, need $MIN_FREE_GIB" >&2
    exit 2
fi
scratch=$(mktemp -d "$scratch_parent/plumora-minimal-debian.XXXXXX")
root=$scratch/root

# Mount points under the chroot, deepest first.
mounts_under_root() {
    awk -v root="$root" '$5 == root || index($5, root "/") == 1 { print $5 }' \
        /proc/self/mountinfo | awk '{ print length, $0 }' | sort -rn | cut -d' ' -f2-
}

# Processes whose root directory is the chroot.
processes_in_root() {
    local p link
    for p in /proc/[0-9]*; do
        link=$(readlink "$p/root" 2>/dev/null) || continue
        [[ $link == "$root" ]] && echo "${p#/proc/}"
    done
}

# Runs a long step in the background and waits for it, so that a signal to this script is
# handled at once rather than when the step ends.
child=''
run_step() {
    "$@" &
    child=$!
    local status=0
    wait "$child" || status=$?
    child=''
    return "$status"
}

cleanup() {
    local status=$? pids m tries
    trap - EXIT INT TERM HUP
    set +e
    if [[ -n $child ]]; then
        kill -TERM "$child" 2>/dev/null
        wait "$child" 2>/dev/null
    fi
    if [[ -d $root ]]; then
        # Nothing started inside may outlive the check or keep a mount busy.
        for signal in TERM KILL; do
            pids=$(processes_in_root)
            [[ -n $pids ]] || break
            echo "cleanup: ending processes left in the chroot: $(tr '\n' ' ' <<<"$pids")"
            # shellcheck disable=SC2086
            kill -"$signal" $pids 2>/dev/null
            sleep 2
        done
        for tries in 1 2 3; do
            for m in $(mounts_under_root); do
                umount "$m" 2>/dev/null || { ((tries == 3)) && umount --lazy "$m"; }
            done
            [[ -z $(mounts_under_root) ]] && break
            sleep 1
        done
    fi
    if [[ -n $(mounts_under_root) ]]; then
        echo "cleanup: still mounted, $scratch left in place:" >&2
        mounts_under_root >&2
    else
        # --one-file-system: never descend into anything still mounted.
        rm -rf --one-file-system "$scratch"
    fi
    local took=$((SECONDS - started))
    printf 'check-minimal-debian: %s in %dm %02ds, status %d\n' \
        "$([[ $status -eq 0 ]] && echo passed || echo FAILED)" $((took / 60)) $((took % 60)) \
        "$status"
    exit "$status"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
trap 'exit 129' HUP

echo "check-minimal-debian: $SUITE minbase from $mirror into $root"
echo "check-minimal-debian: testing ${branch:-detached HEAD} at $commit"
echo "check-minimal-debian: test command: $test_command"

echo "== debootstrap"
run_step debootstrap --variant=minbase "$SUITE" "$root" "$mirror"
# Packages installed inside start no services: nothing runs there but the test command.
printf '#!/bin/sh\nexit 101\n' >"$root/usr/sbin/policy-rc.d"
chmod 755 "$root/usr/sbin/policy-rc.d"
# Name resolution for apt inside.
cp -L /etc/resolv.conf "$root/etc/resolv.conf"

echo "== clone"
# Where an ordinary user reaches it too: tests run the program and the database server as nobody.
workdir=/srv/plumora
if [[ -n $branch ]]; then
    git clone --quiet --no-hardlinks --branch "$branch" "$repo" "$root$workdir"
else
    git clone --quiet --no-hardlinks --no-checkout "$repo" "$root$workdir"
    git -C "$root$workdir" checkout --quiet --detach "$commit"
fi
if [[ $(git -C "$root$workdir" rev-parse HEAD) != "$commit" ]]; then
    echo "check-minimal-debian: the clone is not at $commit" >&2
    exit 2
fi

echo "== mounts"
mount -t proc -o nosuid,nodev,noexec proc "$root/proc"
mount -t sysfs -o ro,nosuid,nodev,noexec sysfs "$root/sys"
# A /dev of its own with the usual nodes, so nothing done inside reaches the host's devices.
mount -t tmpfs -o mode=755,nosuid,size=64k dev "$root/dev"
for node in null:1:3 zero:1:5 full:1:7 random:1:8 urandom:1:9 tty:5:0; do
    IFS=: read -r name major minor <<<"$node"
    mknod -m 666 "$root/dev/$name" c "$major" "$minor"
done
ln -s /proc/self/fd "$root/dev/fd"
ln -s /proc/self/fd/0 "$root/dev/stdin"
ln -s /proc/self/fd/1 "$root/dev/stdout"
ln -s /proc/self/fd/2 "$root/dev/stderr"
mkdir "$root/dev/pts" "$root/dev/shm"
mount -t devpts -o newinstance,ptmxmode=0666,mode=620,gid=5,nosuid,noexec devpts "$root/dev/pts"
ln -s pts/ptmx "$root/dev/ptmx"
mount -t tmpfs -o mode=1777,nosuid,nodev shm "$root/dev/shm"
mount -t tmpfs -o mode=1777,nosuid,nodev tmp "$root/tmp"

echo "== $test_command (in the chroot, as root)"
status=0
# shellcheck disable=SC2016  # $1 and $2 are expanded by the shell inside
run_step env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin HOME=/root \
    LANG=C.UTF-8 TERM="${TERM:-dumb}" \
    chroot "$root" /bin/bash -c 'cd "$1" && eval "$2"' bash "$workdir" "$test_command" ||
    status=$?
exit "$status"

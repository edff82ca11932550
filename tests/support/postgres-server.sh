#!/bin/sh
# A test's own PostgreSQL server, in the foreground for as long as the test keeps this script's
# standard input open: once it closes, whether the test ended or died, the server is shut down
# (fast: its sessions are ended), so that no server outlives its test.
#
#   postgres-server.sh BINDIR DATADIR SOCKETDIR HBAFILE LOGFILE
#
# Prints "ready" once the server takes connections on the Unix socket in SOCKETDIR (it listens
# on no network address), or "failed" when it stopped before or did not answer within a minute;
# its log goes to LOGFILE.
set -u
# A test gone before the server was ready leaves no reader: the server is stopped all the same.
trap '' PIPE
bindir=$1 data=$2 socket=$3 hba=$4 log=$5

# A test's data is thrown away with its folder: nothing is worth waiting for the disk.
"$bindir/postgres" -D "$data" -k "$socket" -p 5432 -c listen_addresses= -c hba_file="$hba" \
    -c fsync=off -c synchronous_commit=off -c full_page_writes=off -c max_connections=100 \
    -c shared_buffers=16MB >>"$log" 2>&1 </dev/null &
server=$!

stop() {
    kill -INT "$server" 2>/dev/null
    wait "$server"
}

tries=0
until "$bindir/pg_isready" -q -h "$socket" -p 5432 -d postgres; do
    tries=$((tries + 1))
    if ! kill -0 "$server" 2>/dev/null || [ "$tries" -ge 3000 ]; then
        echo failed
        stop
        exit 1
    fi
    sleep 0.02
done
echo ready || { stop; exit 1; }

cat >/dev/null
stop

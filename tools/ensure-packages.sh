#!/bin/sh
# Installs the Debian packages named as arguments that are missing.  As root
# it runs apt-get; otherwise it prints the one line to run and fails.
missing=""
for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0
if [ "$(id -u)" = 0 ]; then
    echo "Installing:$missing"
    export DEBIAN_FRONTEND=noninteractive
    apt-get install -y --no-install-recommends $missing >/dev/null 2>&1 ||
        { apt-get update >/dev/null && apt-get install -y --no-install-recommends $missing >/dev/null; } ||
        { echo "apt-get failed for:$missing" >&2; exit 1; }
else
    echo "Missing packages. Run:  sudo apt-get install -y$missing" >&2
    exit 1
fi

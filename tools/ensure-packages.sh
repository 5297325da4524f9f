#!/bin/sh
# Installs the Debian packages named that are missing, saying which and why.
#   tools/ensure-packages.sh "WHAT THEY ARE FOR" PACKAGE...
# As root it runs apt-get, its progress in view; otherwise it prints the one
# line to run and fails.
[ $# -ge 1 ] || { echo "usage: $0 PURPOSE PACKAGE..." >&2; exit 2; }
purpose=$1
shift
missing=""
for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0
if [ "$(id -u)" = 0 ]; then
    echo "Installing, $purpose:$missing"
    export DEBIAN_FRONTEND=noninteractive
    # A fresh machine may not have the package lists yet: fetch them once
    # when the first attempt fails.
    apt-get install -y --no-install-recommends $missing ||
        { echo "Updating the package lists and trying again" &&
          apt-get update && apt-get install -y --no-install-recommends $missing; } ||
        { echo "apt-get failed for:$missing" >&2; exit 1; }
else
    echo "Missing packages, $purpose. Run:  sudo apt-get install -y$missing" >&2
    exit 1
fi

#!/bin/sh
# Removes what `make install` put under ROOT (DESTDIR and PREFIX together):
# the product directory, the commands on PATH, the manual pages, the JSON
# reference and the bash completion.  A command on PATH is removed only when it is ours (a link into
# the product directory, or the portalix script), so that another program of
# the same name is left alone.
#   tools/uninstall.sh ROOT
set -eu
[ $# -eq 1 ] || { echo "usage: $0 ROOT" >&2; exit 2; }
root=$1
say() { echo "Removing: $1"; }
for name in pxbox balornix; do
    link=$root/bin/$name
    if [ -L "$link" ] && [ "$(readlink "$link")" = "../lib/portalix/$name" ]; then
        say "$link"; rm -f -- "$link"
    fi
done
launcher=$root/bin/portalix
if [ -f "$launcher" ] && [ ! -L "$launcher" ] && grep -q '^# portalix for a user of an installed copy' "$launcher"; then
    say "$launcher"; rm -f -- "$launcher"
fi
for page in portalix pxbox balornix; do
    [ -e "$root/share/man/man1/$page.1" ] && { say "$root/share/man/man1/$page.1"; rm -f -- "$root/share/man/man1/$page.1"; }
done
completions=$root/share/bash-completion/completions
if [ -L "$completions/balornix" ] && [ "$(readlink "$completions/balornix")" = pxbox ]; then
    say "$completions/balornix"; rm -f -- "$completions/balornix"
fi
if [ -f "$completions/pxbox" ] && grep -q balornix "$completions/pxbox"; then
    say "$completions/pxbox"; rm -f -- "$completions/pxbox"
fi
schema=$root/share/doc/portalix/balornix.schema.json
if [ -f "$schema" ] && [ ! -L "$schema" ]; then
    say "$schema"; rm -f -- "$schema"
    rmdir -- "$root/share/doc/portalix" 2>/dev/null || true
fi
if [ -d "$root/lib/portalix" ] && [ ! -L "$root/lib/portalix" ]; then
    say "$root/lib/portalix"; rm -rf -- "$root/lib/portalix"
fi

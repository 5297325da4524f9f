#!/bin/sh
# Builds the Debian package of the product in OUT (created when missing)
# from a copy of the source tree, so that nothing is written into the tree
# itself, and checks it with lintian: any error or warning fails the build.
#   tools/build-deb.sh OUT [JOBS]
# OUT then holds portalix_VERSION_ARCH.deb, the source package and the
# .changes file beside the copy it was built from.
set -eu
[ $# -ge 1 ] || { echo "usage: $0 OUT [JOBS]" >&2; exit 2; }
source=$(cd "$(dirname "$0")/.." && pwd)
mkdir -p "$1"
out=$(cd "$1" && pwd)
jobs=${2:-$(nproc 2>/dev/null || echo 2)}

version=$(dpkg-parsechangelog -l "$source/debian/changelog" -S Version)
copy="$out/portalix-$version"
rm -rf "$copy" "$out"/portalix_"$version"* "$out"/portalix-dbgsym_"$version"*
mkdir -p "$copy"

# The files of the tree as they are now, without what git ignores (the
# build directories); a tree that is no git checkout is copied whole but
# for those.
if git -C "$source" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git -C "$source" ls-files -z --cached --others --exclude-standard |
        (cd "$source" && xargs -0 sh -c 'for f; do [ -e "$f" ] && printf "%s\0" "$f"; done' sh) |
        (cd "$source" && tar --null -T - -cf -) | tar -xf - -C "$copy"
else
    (cd "$source" && tar --exclude='./build*' --exclude=./.git -cf - .) | tar -xf - -C "$copy"
fi

(cd "$copy" && dpkg-buildpackage --no-sign -j"$jobs")

changes="$out/portalix_${version}_$(dpkg-architecture -qDEB_HOST_ARCH).changes"
lintian --info --fail-on error,warning "$changes"
echo "Built: $(ls "$out"/portalix_"$version"_*.deb)"

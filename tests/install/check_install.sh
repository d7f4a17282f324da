#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks what a desktop and a user find there.
set -euo pipefail
build="$1"
prefix="$(mktemp -d)"
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

fail=0
expect() {
    if [ ! -e "$prefix/$1" ]; then
        echo "missing after install: $1"
        fail=1
    fi
}
expect bin/purselane
expect bin/purselane-calc
expect share/purselane/docs/how-to-use.md
expect share/purselane/docs/building-wealth.md
expect share/applications/org.purselane.Purselane.desktop
expect share/metainfo/org.purselane.Purselane.metainfo.xml
expect share/mime/packages/org.purselane.Purselane.xml
for size in 16 24 32 48 64 128 256; do
    expect "share/icons/hicolor/${size}x${size}/apps/purselane.png"
done
expect share/icons/hicolor/scalable/apps/purselane.svg
expect share/purselane/samples/NetSampl.NWT
expect share/man/man1/purselane.1
expect share/man/man1/purselane-calc.1
expect share/doc/purselane/copyright
# The printing library, loaded at the first printout from the place the program's run path names.
libdir="$(sed -n 's/^CMAKE_INSTALL_LIBDIR:PATH=//p' "$build/CMakeCache.txt")"
expect "$libdir/purselane/libpurselane_print.so"
readelf -d "$prefix/bin/purselane" | grep -q "\[\\\$ORIGIN/../$libdir/purselane\]" \
    || { echo "the program's run path does not lead to the printing library"; fail=1; }
# The command line loads nothing of its own, so it has no run path.
readelf -d "$prefix/bin/purselane-calc" | grep -q "(RUNPATH)\|(RPATH)" && { echo "purselane-calc has a run path"; fail=1; }

# The installed programs answer without a display, and the program finds its documents in share/.
version="$("$prefix/bin/purselane" --version)"
[ "$version" = "purselane $(sed -n 's/^project(Purselane VERSION \([0-9.]*\).*/\1/p' "$(dirname "$0")/../../CMakeLists.txt")" ] \
    || { echo "unexpected version line: $version"; fail=1; }
"$prefix/bin/purselane-calc" --version | grep -q '^purselane-calc ' || { echo "purselane-calc --version"; fail=1; }
docs="$("$prefix/bin/purselane" --help | sed -n 's/^Help documents: //p')"
[ "$docs" = "$prefix/share/purselane/docs" ] || { echo "documents looked for in: $docs"; fail=1; }
# A file opened from the file manager is handed to the program, for the kinds the MIME types name.
desktop="$prefix/share/applications/org.purselane.Purselane.desktop"
grep -qx 'Exec=purselane %f' "$desktop" || { echo "desktop entry Exec: $(grep '^Exec=' "$desktop")"; fail=1; }
grep -qx 'MimeType=application/x-purselane-networth;application/x-purselane-funds;application/x-purselane-scenario;' \
    "$desktop" || { echo "desktop entry MimeType: $(grep '^MimeType=' "$desktop")"; fail=1; }
# The MIME database a desktop builds from the installed types: each kind by its suffix in either letter
# case (no ":cs" flag), as the samples NetSampl.NWT and DtaSampl.FND are named.
mime="$(mktemp -d)"
mkdir -p "$mime/packages"
cp "$prefix/share/mime/packages/org.purselane.Purselane.xml" "$mime/packages/"
update-mime-database "$mime" || { echo "update-mime-database refused the MIME types"; fail=1; }
globs="$(grep -v '^#' "$mime/globs2" | sort)"
rm -rf "$mime"
expected_globs="50:application/x-purselane-funds:*.fnd
50:application/x-purselane-networth:*.nwt
50:application/x-purselane-scenario:*.purselane"
[ "$globs" = "$expected_globs" ] || { echo "MIME globs: $globs"; fail=1; }
if [ "$fail" -eq 0 ]; then
    echo "install layout: every file in place"
fi
exit "$fail"

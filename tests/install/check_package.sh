#!/usr/bin/env bash
# Builds the Debian package from the build as it stands (scripts/package, lintian included) and checks
# what apt and a user get from it: the control fields, every file with its mode, the run paths, the
# licence, the changelog, the desktop files and the manual pages.
set -euo pipefail
build="$(cd "$1" && pwd)"
source_dir="$(cd "$(dirname "$0")/../.." && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

version="$(sed -n 's/^project(Purselane VERSION \([0-9.]*\).*/\1/p' "$source_dir/CMakeLists.txt")"
arch="$(dpkg --print-architecture)"
PACKAGE_FROM="$build" OUTPUT_DIR="$work" "$source_dir/scripts/package" >"$work/package.log" 2>&1 ||
    { cat "$work/package.log"; echo "scripts/package failed"; exit 1; }
deb="$work/purselane_${version}_${arch}.deb"
[ -f "$deb" ] || { cat "$work/package.log"; echo "no package named $(basename "$deb")"; exit 1; }

fail=0
problem() {
    echo "$1"
    fail=1
}

# Control fields.
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = purselane ] || problem "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || problem "Version: $(field Version), the build is $version"
[ "$(field Architecture)" = "$arch" ] || problem "Architecture: $(field Architecture)"
[ "$(field Maintainer)" = "$(dpkg-parsechangelog -l "$source_dir/data/changelog" -S Maintainer)" ] ||
    problem "Maintainer: $(field Maintainer)"
[ "$(field Section)" = misc ] || problem "Section: $(field Section)"
[ "$(field Priority)" = optional ] || problem "Priority: $(field Priority)"
[[ "$(field Installed-Size)" =~ ^[0-9]+$ ]] || problem "Installed-Size: $(field Installed-Size)"
[ "$(field Description | head -n 1)" = "personal-finance calculators and record keepers for the household" ] ||
    problem "Description: $(field Description | head -n 1)"
# The libraries come from dpkg-shlibdeps with the versions their symbols need; the printing library's
# Qt print support among them although the program loads it late. The fonts are the one added by hand.
depends="$(field Depends)"
names="$(echo "$depends" | tr ',' '\n' | sed 's/^ *//; s/ .*//' | sort | tr '\n' ' ')"
[ "$names" = "fonts-liberation2 libc6 libgcc-s1 libqt6core6 libqt6gui6 libqt6printsupport6 libqt6widgets6 libstdc++6 " ] ||
    problem "Depends names: $names"
echo "$depends" | tr ',' '\n' | grep -v fonts-liberation2 | grep -qv '(>= ' && problem "Depends without a version: $depends"

# Every file, with its mode and owner; directories follow from them.
dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { sub(/^\.\//, "", $6); print $1, $2, $6 }' | sort >"$work/files"
sort >"$work/expected" <<'EOF'
-rwxr-xr-x root/root usr/bin/purselane
-rwxr-xr-x root/root usr/bin/purselane-calc
-rw-r--r-- root/root usr/lib/purselane/libpurselane_print.so
-rw-r--r-- root/root usr/share/applications/org.purselane.Purselane.desktop
-rw-r--r-- root/root usr/share/doc/purselane/changelog.gz
-rw-r--r-- root/root usr/share/doc/purselane/copyright
-rw-r--r-- root/root usr/share/icons/hicolor/128x128/apps/purselane.png
-rw-r--r-- root/root usr/share/icons/hicolor/16x16/apps/purselane.png
-rw-r--r-- root/root usr/share/icons/hicolor/24x24/apps/purselane.png
-rw-r--r-- root/root usr/share/icons/hicolor/256x256/apps/purselane.png
-rw-r--r-- root/root usr/share/icons/hicolor/32x32/apps/purselane.png
-rw-r--r-- root/root usr/share/icons/hicolor/48x48/apps/purselane.png
-rw-r--r-- root/root usr/share/icons/hicolor/64x64/apps/purselane.png
-rw-r--r-- root/root usr/share/icons/hicolor/scalable/apps/purselane.svg
-rw-r--r-- root/root usr/share/lintian/overrides/purselane
-rw-r--r-- root/root usr/share/man/man1/purselane-calc.1.gz
-rw-r--r-- root/root usr/share/man/man1/purselane.1.gz
-rw-r--r-- root/root usr/share/metainfo/org.purselane.Purselane.metainfo.xml
-rw-r--r-- root/root usr/share/mime/packages/org.purselane.Purselane.xml
-rw-r--r-- root/root usr/share/purselane/docs/building-wealth.md
-rw-r--r-- root/root usr/share/purselane/docs/how-to-use.md
-rw-r--r-- root/root usr/share/purselane/samples/DtaSampl.FND
-rw-r--r-- root/root usr/share/purselane/samples/NetSampl.NWT
EOF
diff -u "$work/expected" "$work/files" || problem "the package's files differ from the list above"

root="$work/root"
dpkg-deb -x "$deb" "$root"

# Only the program has a run path, to the printing library; the command line and the library none.
runpath() { readelf -d "$root/$1" | sed -n 's/.*(\(RUNPATH\|RPATH\)).*\[\(.*\)\]/\1 \2/p'; }
[ "$(runpath usr/bin/purselane)" = 'RUNPATH $ORIGIN/../lib/purselane' ] ||
    problem "purselane run path: $(runpath usr/bin/purselane)"
[ -z "$(runpath usr/bin/purselane-calc)" ] || problem "purselane-calc run path: $(runpath usr/bin/purselane-calc)"
[ -z "$(runpath usr/lib/purselane/libpurselane_print.so)" ] || problem "the printing library has a run path"

# The licence in the machine-readable form, and a changelog entry for this version.
copyright="$root/usr/share/doc/purselane/copyright"
[ "$(head -n 1 "$copyright")" = "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ] ||
    problem "copyright: not the machine-readable format"
grep -qx 'License: GPL-3.0-or-later' "$copyright" || problem "copyright: no GPL-3.0-or-later"
grep -q '/usr/share/common-licenses/GPL-3' "$copyright" || problem "copyright: no pointer to the licence text"
changelog_version="$(gzip -dc "$root/usr/share/doc/purselane/changelog.gz" | dpkg-parsechangelog -l - -S Version)"
[ "$changelog_version" = "$version" ] || problem "changelog: latest entry $changelog_version"

# The desktop entry and the AppStream description, named after the component id they carry.
metainfo="$root/usr/share/metainfo/org.purselane.Purselane.metainfo.xml"
grep -q '<id>org.purselane.Purselane</id>' "$metainfo" || problem "metainfo: id"
grep -q '<launchable type="desktop-id">org.purselane.Purselane.desktop</launchable>' "$metainfo" ||
    problem "metainfo: launchable"
grep -q '<project_license>GPL-3.0-or-later</project_license>' "$metainfo" || problem "metainfo: project licence"
appstreamcli validate --pedantic --no-net "$metainfo" >"$work/appstream.log" 2>&1 ||
    { cat "$work/appstream.log"; problem "appstreamcli validate failed"; }
desktop-file-validate "$root/usr/share/applications/org.purselane.Purselane.desktop" ||
    problem "desktop-file-validate failed"
# The desktop entry opens, and the metainfo offers, exactly the file kinds the MIME types define.
defined="$(sed -n 's/.*<mime-type type="\([^"]*\)".*/\1/p' "$root/usr/share/mime/packages/org.purselane.Purselane.xml" | sort)"
opened="$(sed -n 's/^MimeType=//p' "$root/usr/share/applications/org.purselane.Purselane.desktop" | tr ';' '\n' | sed '/^$/d' | sort)"
offered="$(sed -n 's/.*<mediatype>\(.*\)<\/mediatype>.*/\1/p' "$metainfo" | sort)"
[ -n "$defined" ] || problem "the MIME types define no type"
[ "$opened" = "$defined" ] || problem "desktop entry MimeType: $(echo $opened), the MIME types: $(echo $defined)"
[ "$offered" = "$defined" ] || problem "metainfo mediatype: $(echo $offered), the MIME types: $(echo $defined)"

# The command line's manual page has an entry for every subcommand, naming each of its options.
page="$work/purselane-calc.1"
gzip -dc "$root/usr/share/man/man1/purselane-calc.1.gz" | sed 's/\\-/-/g' >"$page"
calc="$root/usr/bin/purselane-calc"
common="$(sed -n '/^\.SH COMMON OPTIONS/,/^\.SH /p' "$page")"
subcommands="$("$calc" --help | sed -n '/^Subcommands:/,/^$/p' | awk 'NF && !/:$/ { print $1 }')"
[ -n "$subcommands" ] || problem "purselane-calc --help lists no subcommands"
for sub in $subcommands; do
    entry="$(sed -n "/^\.SS $sub\$/,/^\.S[SH] /p" "$page")"
    if [ -z "$entry" ]; then
        problem "purselane-calc.1: no entry for $sub"
        continue
    fi
    for option in $("$calc" "$sub" --help | grep -o -- '--[a-z0-9-]*' | sort -u); do
        grep -qE -- "(^|[^a-z0-9-])$option([^a-z0-9-]|\$)" <<<"$entry$common" || problem "purselane-calc.1: $sub does not name $option"
    done
done
for name in purselane purselane-calc; do
    warnings="$(gzip -dc "$root/usr/share/man/man1/$name.1.gz" | groff -man -Tutf8 -ww -z 2>&1)"
    [ -z "$warnings" ] || problem "$name.1: $warnings"
done

if [ "$fail" -eq 0 ]; then
    echo "package: $(basename "$deb"), control fields, files, run paths, licence and manual pages in order"
fi
exit "$fail"

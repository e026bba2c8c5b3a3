#!/usr/bin/env bash
# Builds the Debian package from the build tree, unpacks it into a scratch root as dpkg
# would install it, and starts the installed program on the offscreen platform.
# Usage: check_package.sh BUILD_DIR WORK_DIR APP_ID
set -euo pipefail
build=$1 work=$2 id=$3
rm -rf "$work" && mkdir -p "$work"

cpack --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log"; exit 1; }
deb=$(ls "$work"/kalvorin2_*.deb)
echo "package: $(basename "$deb")"

fail() { echo "FAIL: $*"; exit 1; }
[[ $(dpkg-deb -f "$deb" Version) == 1.00 ]] || fail "version is not 1.00"
depends=$(dpkg-deb -f "$deb" Depends)
echo "depends: $depends"
for library in libqt6widgets6 libqt6gui6 libqt6core6; do
    [[ $depends == *"$library"* ]] || fail "does not depend on $library"
done
[[ $depends != *-dev* ]] || fail "depends on a development package"

root=$work/root
dpkg-deb -x "$deb" "$root"
for file in usr/bin/kalvorin2 \
    "usr/share/applications/$id.desktop" \
    "usr/share/metainfo/$id.metainfo.xml" \
    "usr/share/icons/hicolor/16x16/apps/$id.png" \
    "usr/share/icons/hicolor/32x32/apps/$id.png"; do
    [[ -e $root/$file ]] || fail "the package lacks /$file"
done
desktop-file-validate "$root/usr/share/applications/$id.desktop"
exec_line=$(grep '^Exec=' "$root/usr/share/applications/$id.desktop")
[[ $exec_line == Exec=kalvorin2 ]] || fail "the entry starts '$exec_line'"

# The installed program starts and keeps running until it is told to stop; a missing
# library or plugin would end it at once.
status=0
timeout 3 "$root/usr/bin/kalvorin2" >"$work/run.log" 2>&1 || status=$?
cat "$work/run.log"
[[ $status -eq 124 ]] || fail "the installed program ended with status $status"
if grep -qiE 'error|cannot|could not' "$work/run.log"; then fail "the program complained"; fi
echo "the installed program ran"

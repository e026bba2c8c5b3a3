#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 KALVORIN
# Builds the Debian package from the build tree, checks it as a Debian maintainer would
# (lintian, hardening, the files Debian wants), unpacks it into a scratch root as dpkg
# would install it, starts the unpacked program on the offscreen platform, and converts a
# clock time with it on Wayland.
# With KALVORIN_PACKAGE_TEST_INSTALLS=1, in a system made to be tried on as root (see
# scripts/test-in-debian-tree), it then installs the package into the system with apt,
# starts the installed program and converts with it, and removes and purges it, which
# must leave no file behind.
# Usage: check_package.sh BUILD_DIR WORK_DIR APP_ID
set -euo pipefail
build=$1 work=$2 id=$3
here=$(dirname "$0")
rm -rf "$work" && mkdir -p "$work"

cpack --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log"; exit 1; }
deb=$(ls "$work"/kalvorin2_*.deb)
echo "package: $(basename "$deb")"

fail() { echo "FAIL: $*"; exit 1; }
# The version names the numbered Debian release it was built on: 1.00+deb13 on Debian 13.
suffix=$(. /etc/os-release
    if [[ ${ID:-} == debian && ${VERSION_ID:-} =~ ^[0-9]+$ ]]; then echo "+deb$VERSION_ID"; fi)
version=$(dpkg-deb -f "$deb" Version)
[[ $version == "1.00$suffix" ]] || fail "version is $version, not 1.00$suffix"
[[ $(basename "$deb") == "kalvorin2_1.00${suffix}_amd64.deb" ]] ||
    fail "the package is named $(basename "$deb")"
depends=$(dpkg-deb -f "$deb" Depends)
echo "depends: $depends"
for library in libqt6widgets6 libqt6gui6 libqt6core6 qt6-translations-l10n; do
    [[ $depends == *"$library"* ]] || fail "does not depend on $library"
done
[[ $depends != *-dev* ]] || fail "depends on a development package"
[[ $(dpkg-deb -f "$deb" Recommends) == qt6-wayland ]] || fail "does not recommend qt6-wayland"
description=$(dpkg-deb -f "$deb" Description)
[[ $(wc -l <<<"$description") -gt 3 ]] || fail "the description has no extended part"

# Every tag lintian knows, pedantic and informational ones shown; any error or warning
# (or lintian failing to run) fails the test.
status=0
lintian --pedantic --display-info --display-experimental --tag-display-limit 0 \
    --fail-on error,warning "$deb" >"$work/lintian.log" 2>&1 || status=$?
grep -v 'running with root privileges' "$work/lintian.log" || true
[[ $status -eq 0 ]] || fail "lintian reports errors or warnings (status $status)"
echo "lintian: no error, no warning"

root=$work/root
dpkg-deb -x "$deb" "$root"
for file in usr/bin/kalvorin2 \
    "usr/share/applications/$id.desktop" \
    "usr/share/metainfo/$id.metainfo.xml" \
    "usr/share/icons/hicolor/16x16/apps/$id.png" \
    "usr/share/icons/hicolor/32x32/apps/$id.png" \
    "usr/share/icons/hicolor/scalable/apps/$id.svg" \
    usr/share/man/man1/kalvorin2.1.gz \
    usr/share/man/da/man1/kalvorin2.1.gz \
    usr/share/doc/kalvorin2/changelog.gz \
    usr/share/doc/kalvorin2/copyright; do
    [[ -e $root/$file ]] || fail "the package lacks /$file"
done
desktop-file-validate "$root/usr/share/applications/$id.desktop"
exec_line=$(grep '^Exec=' "$root/usr/share/applications/$id.desktop")
[[ $exec_line == Exec=kalvorin2 ]] || fail "the entry starts '$exec_line'"
grep -q '^License: GPL-3+$' "$root/usr/share/doc/kalvorin2/copyright" ||
    fail "the copyright file names no GPL-3+ licence"

# Hardened and bare: PIE, read-only relocations bound at start, no RUNPATH.
binary=$root/usr/bin/kalvorin2
dynamic=$(readelf -dW "$binary")
[[ $dynamic == *BIND_NOW* && $dynamic == *PIE* ]] || fail "not bound now or not PIE"
[[ $dynamic != *RUNPATH* && $dynamic != *RPATH* ]] || fail "the binary has a RUNPATH"
readelf -lW "$binary" | grep -q GNU_RELRO || fail "no read-only relocations"

# Both manual pages format without a warning, the Danish one in Danish.
for page in man/man1 man/da/man1; do
    warnings=$(LC_ALL=C.UTF-8 man --warnings -E UTF-8 -l -Tutf8 -Z \
        "$root/usr/share/$page/kalvorin2.1.gz" 2>&1 >/dev/null)
    [[ -z $warnings ]] || fail "/usr/share/$page/kalvorin2.1.gz: $warnings"
done
LC_ALL=C.UTF-8 man -l "$root/usr/share/man/da/man1/kalvorin2.1.gz" 2>/dev/null |
    grep -q AFSLUTNINGSSTATUS || fail "the Danish manual page is not Danish"

# The unpacked program answers --version without a display, and says in one line that
# it needs one when started without.
version=$(env -i "$binary" --version)
[[ $version == "KALVORIN 2 1.00" ]] || fail "--version says '$version'"
status=0
env -i "$binary" >"$work/no-display.log" 2>&1 || status=$?
cat "$work/no-display.log"
[[ $status -eq 1 && $(wc -l <"$work/no-display.log") -eq 1 ]] ||
    fail "without a display the program ended with status $status"
grep -q 'DISPLAY er ikke sat' "$work/no-display.log" || fail "it did not name DISPLAY"

# The unpacked program starts and keeps running until it is told to stop; a missing
# library or plugin would end it at once.
status=0
timeout 3 "$binary" >"$work/run.log" 2>&1 || status=$?
cat "$work/run.log"
[[ $status -eq 124 ]] || fail "the unpacked program ended with status $status"
if grep -qiE 'error|cannot|could not' "$work/run.log"; then fail "the program complained"; fi
echo "the unpacked program ran"

bash "$here/check_wayland.sh" "$binary" "$work/wayland-unpacked" || fail "the unpacked program did not convert"

[[ ${KALVORIN_PACKAGE_TEST_INSTALLS:-} == 1 ]] || exit 0
[[ $(id -u) -eq 0 ]] || fail "installing the package needs root"
installed() { dpkg-query -W -f='${db:Status-Abbrev}' kalvorin2 2>/dev/null | grep -q '^.i'; }
installed && fail "kalvorin2 is installed already"
# Every file and folder of the system but those that change anyway (the tests' own, logs,
# caches, apt's lists and the kernel's).
system_files() {
    find / -xdev \( -path /proc -o -path /sys -o -path /dev -o -path /run -o -path /tmp \
        -o -path /var/tmp -o -path /var/log -o -path /var/cache -o -path /var/lib/apt \
        -o -path /root -o -path /home -o -path "$build" \) -prune -o -print | sort
}
system_files >"$work/files-before"
apt_get() { env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=300 "$@"; }
apt_get install -y "$deb" >"$work/apt-install.log" 2>&1 ||
    { cat "$work/apt-install.log"; fail "apt could not install the package"; }
installed || fail "apt installed no kalvorin2"
[[ $(command -v kalvorin2) == /usr/bin/kalvorin2 ]] || fail "kalvorin2 is not on the PATH"
[[ $(env -i PATH=/usr/bin kalvorin2 --version) == "KALVORIN 2 1.00" ]] ||
    fail "the installed program gives no version"
status=0
timeout 3 /usr/bin/kalvorin2 >"$work/installed-run.log" 2>&1 || status=$?
cat "$work/installed-run.log"
[[ $status -eq 124 ]] || fail "the installed program ended with status $status"
bash "$here/check_wayland.sh" /usr/bin/kalvorin2 "$work/wayland-installed" ||
    fail "the installed program did not convert"
echo "installed with apt, started and converted"

apt_get remove -y kalvorin2 >"$work/apt-remove.log" 2>&1 ||
    { cat "$work/apt-remove.log"; fail "apt could not remove the package"; }
[[ ! -e /usr/bin/kalvorin2 ]] || fail "removing left /usr/bin/kalvorin2"
# A package without configuration files is gone once removed, and apt no longer knows it
# to purge: dpkg purges what may be left.
dpkg --purge kalvorin2 >"$work/purge.log" 2>&1 || { cat "$work/purge.log"; fail "dpkg could not purge the package"; }
[[ -z $(dpkg-query -W -f='${db:Status-Abbrev}' kalvorin2 2>/dev/null | tr -d ' ') ||
    $(dpkg-query -W -f='${db:Status-Abbrev}' kalvorin2) == "un "* ]] ||
    fail "dpkg still knows kalvorin2: $(dpkg-query -W -f='${db:Status-Abbrev}' kalvorin2)"
system_files >"$work/files-after"
left=$(comm -3 "$work/files-before" "$work/files-after")
[[ -z $left ]] || fail "installing and purging changed these files:"$'\n'"$left"
echo "removed and purged, leaving nothing"

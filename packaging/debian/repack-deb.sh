#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 KALVORIN
# Packs a .deb that CPack made again with dpkg-deb, so that it is the same bytes in every
# build of one commit: CPack dates the archive members and their compression with the
# time of packing and every file with the time it was installed into the staging folder.
# Here every file and folder is dated with scripts/source-date-epoch, owned by root,
# 0755 (folders and programs) or 0644, and dpkg-deb packs them sorted by name.
#
# Usage: repack-deb.sh DEB
set -euo pipefail

deb=$1
root=$(cd "$(dirname "$0")/../.." && pwd)
date=$("$root/scripts/source-date-epoch")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

dpkg-deb --raw-extract "$deb" "$work/package"
find "$work/package" -type d -exec chmod 0755 {} +
find "$work/package" -type f -perm /111 -exec chmod 0755 {} +
find "$work/package" -type f ! -perm /111 -exec chmod 0644 {} +
find "$work/package" -exec touch --no-dereference --date="@$date" {} +
SOURCE_DATE_EPOCH=$date dpkg-deb --root-owner-group -Zxz --build "$work/package" "$work/new.deb" >/dev/null
mv "$work/new.deb" "$deb"

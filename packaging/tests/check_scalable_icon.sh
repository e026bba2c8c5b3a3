#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 KALVORIN
# The scalable icon draws the same clock as the PNGs: rendered at 64x64, the largest PNG,
# no more than three pixels in a hundred differ from it, which is about what the smoothing
# of the edges gives; the hour hand moved on by an hour gives twice that.
# Usage: check_scalable_icon.sh ICONS_DIR WORK_DIR
set -euo pipefail
icons=$1 work=$2
rm -rf "$work" && mkdir -p "$work"
rsvg-convert -w 64 -h 64 "$icons/kalvorin2.svg" -o "$work/svg-64.png"
differing=$(compare -metric AE -fuzz 30% "$work/svg-64.png" "$icons/kalvorin2-64.png" \
    "$work/difference-64.png" 2>&1 || true)
echo "64x64: $differing of 4096 pixels differ"
[[ $differing =~ ^[0-9]+$ ]] || { echo "FAIL: compare said '$differing'"; exit 1; }
((differing * 100 <= 3 * 4096)) || { echo "FAIL: the drawings differ"; exit 1; }

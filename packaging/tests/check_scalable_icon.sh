#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 KALVORIN
# The scalable icon draws the same clock as the PNGs. Rendered at 64x64, the largest PNG,
# it may differ from it only along the edges of the drawing: how a rasteriser smooths an
# edge, and on which side of it a pixel falls, is its own affair and changes between its
# versions. Away from the edges, in every pixel whose 3x3 neighbourhood in the PNG has
# one colour, the two must agree; a hand moved or shortened, or a part missing, shows
# there. Both are flattened onto a colour the icon does not use, so that its transparent
# corners count too.
# Usage: check_scalable_icon.sh SVG PNG WORK_DIR
set -euo pipefail
svg=$1 png=$2 work=$3
rm -rf "$work" && mkdir -p "$work"
count() { convert "$1" -format '%[fx:round(mean*w*h)]' info:; }

rsvg-convert -w 64 -h 64 "$svg" -o "$work/svg-64.png"
convert "$work/svg-64.png" -background lime -alpha remove -alpha off "$work/drawn.png"
convert "$png" -background lime -alpha remove -alpha off "$work/reference.png"
[[ $(identify -format '%wx%h' "$work/reference.png") == 64x64 ]] || {
    echo "FAIL: $png is not 64x64"
    exit 1
}
# White where a pixel's neighbourhood in the PNG holds more than one colour.
convert "$work/reference.png" \( +clone -morphology Dilate Square:1 \) \
    \( -clone 0 -morphology Erode Square:1 \) -delete 0 -compose Difference -composite \
    -separate -evaluate-sequence Max -threshold 0 "$work/edges.png"
# White where the two differ by more than 30 % of the colour range.
compare -fuzz 30% "$work/drawn.png" "$work/reference.png" -compose src \
    -highlight-color white -lowlight-color black "$work/differing.png" 2>/dev/null || true
convert "$work/differing.png" -colorspace gray \( "$work/edges.png" -negate \) \
    -compose multiply -composite -threshold 50% "$work/differing-inside.png"

differing=$(count "$work/differing.png")
edges=$(count "$work/edges.png")
inside=$(count "$work/differing-inside.png")
echo "64x64: $differing of 4096 pixels differ, $inside of them away from the" \
    "$edges pixels along the edges"
[[ $differing =~ ^[0-9]+$ && $edges =~ ^[0-9]+$ && $inside =~ ^[0-9]+$ ]] ||
    { echo "FAIL: the images could not be compared"; exit 1; }
# A drawing with no edges would let anything through.
((edges > 0 && edges < 4096 / 2)) || { echo "FAIL: $edges pixels along edges"; exit 1; }
((inside == 0)) || { echo "FAIL: the drawings differ (see $work/differing-inside.png)"; exit 1; }
echo "the scalable icon draws what the PNG does"

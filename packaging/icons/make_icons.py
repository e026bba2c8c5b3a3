#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 KALVORIN
"""Draws the program's icon, a clock whose rim turns into an arrow, and writes it as
kalvorin2.ico (32x32 in two colours, 32x32 and 16x16 in sixteen), as PNGs and a scalable
SVG for the desktop's icon theme, and as XPM source for the window, which Qt reads without
looking for image plugins. Standard library only; run it again after changing the drawing."""

import math
import struct
import zlib

# The sixteen colours every display of the icon's age could show.
PALETTE = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
    (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]
BLACK, NAVY, GRAY, RED, WHITE = 0, 4, 8, 9, 15
CLEAR = None


def segment_distance(px, py, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(px - (ax + t * dx), py - (ay + t * dy))


# The drawing, on a 32-unit grid with angles clockwise from twelve, shared by the pixels
# and the scalable icon.
CENTRE = 16.0
FACE, RIM = 11.6, 15.0
RED_FROM, RED_TO = 270.0, 40.0     # the red part of the rim
TICK_RADIUS, TICK_HALF = 9.3, 1.0
MINUTE_TIP, HOUR_TIP = (16.0, 6.5), (21.2, 13.0)
HAND, HOUR_WIDER = 1.1, 1.2         # half the width of the hands
DOT = 1.6
ARROW_TIP, ARROW_BASE = (62.0, 13.2), (40.0, 9.2, 17.2)


def on_circle(degrees, radius):
    return (CENTRE + radius * math.sin(math.radians(degrees)),
            CENTRE - radius * math.cos(math.radians(degrees)))


def draw(size):
    """One colour index (or CLEAR) a pixel, rows top first, on a 32-unit grid."""
    unit = size / 32.0
    thin = max(0.55, HAND * unit) / unit  # hands stay at least a pixel wide
    arrow = (on_circle(*ARROW_TIP), on_circle(ARROW_BASE[0], ARROW_BASE[1]),
             on_circle(ARROW_BASE[0], ARROW_BASE[2]))
    pixels = []
    for y in range(size):
        row = []
        for x in range(size):
            px, py = (x + 0.5) / unit, (y + 0.5) / unit
            dx, dy = px - CENTRE, py - CENTRE
            radius = math.hypot(dx, dy)
            angle = math.degrees(math.atan2(dx, -dy)) % 360.0
            colour = CLEAR
            if radius <= FACE:
                colour = WHITE
                for tick in (0, 90, 180, 270):
                    tx, ty = on_circle(tick, TICK_RADIUS)
                    if abs(px - tx) < TICK_HALF and abs(py - ty) < TICK_HALF:
                        colour = GRAY
                # The minute hand at twelve, the hour hand towards two.
                if segment_distance(px, py, CENTRE, CENTRE, *MINUTE_TIP) < thin:
                    colour = BLACK
                if segment_distance(px, py, CENTRE, CENTRE, *HOUR_TIP) < thin * HOUR_WIDER:
                    colour = BLACK
                if radius < DOT and size >= 32:  # a dot would hide the hands at 16
                    colour = RED
            elif radius <= RIM:
                # The rim: red from nine round to two, where it ends in an arrow.
                colour = RED if angle >= RED_FROM or angle <= RED_TO else NAVY
            # The arrow's head, pointing clockwise at the end of the red arc.
            if inside_triangle(px, py, *arrow):
                colour = RED
            row.append(colour)
        pixels.append(row)
    return pixels


def inside_triangle(px, py, a, b, c):
    def side(p, q, r):
        return (p[0] - r[0]) * (q[1] - r[1]) - (q[0] - r[0]) * (p[1] - r[1])
    d1, d2, d3 = side((px, py), a, b), side((px, py), b, c), side((px, py), c, a)
    negative = d1 < 0 or d2 < 0 or d3 < 0
    positive = d1 > 0 or d2 > 0 or d3 > 0
    return not (negative and positive)


def two_colours(pixels):
    return [[c if c is CLEAR else (WHITE if c == WHITE else BLACK) for c in row]
            for row in pixels]


def png(pixels):
    size = len(pixels)
    raw = b""
    for row in pixels:
        raw += b"\0" + b"".join(
            bytes((0, 0, 0, 0)) if c is CLEAR else bytes(PALETTE[c] + (255,)) for c in row)

    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data
                + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))
    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def bmp_rows(bits_per_pixel, size, value_of):
    """Bottom-up rows, each padded to four bytes."""
    rows = b""
    for y in reversed(range(size)):
        bits = "".join(format(value_of(x, y), "0%db" % bits_per_pixel) for x in range(size))
        data = int(bits, 2).to_bytes(len(bits) // 8, "big")
        rows += data + b"\0" * (-len(data) % 4)
    return rows


def ico_image(pixels, bits_per_pixel):
    size = len(pixels)
    colours = 1 << bits_per_pixel
    palette = [(0, 0, 0), (255, 255, 255)] if bits_per_pixel == 1 else PALETTE
    index = (lambda c: 0 if c in (CLEAR, BLACK) else 1) if bits_per_pixel == 1 else (
        lambda c: 0 if c is CLEAR else c)
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, bits_per_pixel, 0, 0, 0, 0,
                         colours, 0)
    colour_table = b"".join(struct.pack("<BBBB", b, g, r, 0) for (r, g, b) in palette)
    xor = bmp_rows(bits_per_pixel, size, lambda x, y: index(pixels[y][x]))
    mask = bmp_rows(1, size, lambda x, y: 1 if pixels[y][x] is CLEAR else 0)
    return colours, bits_per_pixel, header + colour_table + xor + mask


def ico(images):
    entries, data = b"", b""
    offset = 6 + 16 * len(images)
    for size, (colours, bits, image) in images:
        entries += struct.pack("<BBBBHHII", size, size, colours % 256, 0, 1, bits, len(image),
                               offset + len(data))
        data += image
    return struct.pack("<HHH", 0, 1, len(images)) + entries + data


def xpm(pixels, name):
    symbols = {c: "0123456789abcdef"[c] for c in range(16)}
    used = sorted({c for row in pixels for c in row if c is not CLEAR})
    lines = ['"%d %d %d 1"' % (len(pixels), len(pixels), len(used) + 1), '"  c None"']
    lines += ['"%s c #%02x%02x%02x"' % ((symbols[c],) + PALETTE[c]) for c in used]
    lines += ['"%s"' % "".join(" " if c is CLEAR else symbols[c] for c in row) for row in pixels]
    return ("/* XPM */\n/* Written by make_icons.py. */\nstatic const char* const %s[] = {\n%s};\n"
            % (name, ",\n".join(lines)))


def svg():
    def point(p):
        return "%.3f %.3f" % p

    def colour(index):
        return "#%02x%02x%02x" % PALETTE[index]
    ticks = "".join(
        '  <rect x="%.3f" y="%.3f" width="2" height="2" fill="%s"/>\n'
        % (x - TICK_HALF, y - TICK_HALF, colour(GRAY))
        for x, y in (on_circle(tick, TICK_RADIUS) for tick in (0, 90, 180, 270)))
    red_arc = "M %s A %s %s 0 0 1 %s L %s A %s %s 0 0 0 %s Z" % (
        point(on_circle(RED_FROM, RIM)), RIM, RIM, point(on_circle(RED_TO, RIM)),
        point(on_circle(RED_TO, FACE)), FACE, FACE, point(on_circle(RED_FROM, FACE)))
    arrow = "M %s L %s L %s Z" % (point(on_circle(*ARROW_TIP)),
                                  point(on_circle(ARROW_BASE[0], ARROW_BASE[1])),
                                  point(on_circle(ARROW_BASE[0], ARROW_BASE[2])))
    hand = ('  <line x1="16" y1="16" x2="%s" y2="%s" stroke="%s" stroke-width="%s"'
            ' stroke-linecap="round"/>\n')
    return ('<?xml version="1.0" encoding="UTF-8"?>\n'
            '<!-- Written by make_icons.py. -->\n'
            '<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 32 32">\n'
            '  <circle cx="16" cy="16" r="%s" fill="%s"/>\n' % (RIM, colour(NAVY))
            + '  <path d="%s" fill="%s"/>\n' % (red_arc, colour(RED))
            + '  <circle cx="16" cy="16" r="%s" fill="%s"/>\n' % (FACE, colour(WHITE))
            + ticks
            + hand % (MINUTE_TIP + (colour(BLACK), 2 * HAND))
            + hand % (HOUR_TIP + (colour(BLACK), 2 * HAND * HOUR_WIDER))
            + '  <circle cx="16" cy="16" r="%s" fill="%s"/>\n' % (DOT, colour(RED))
            + '  <path d="%s" fill="%s"/>\n' % (arrow, colour(RED))
            + '</svg>\n')


if __name__ == "__main__":
    art32, art16 = draw(32), draw(16)
    with open("kalvorin2.ico", "wb") as out:
        out.write(ico([(32, ico_image(two_colours(art32), 1)), (32, ico_image(art32, 4)),
                       (16, ico_image(art16, 4))]))
    for size in (16, 32, 48, 64):
        with open("kalvorin2-%d.png" % size, "wb") as out:
            out.write(png(draw(size)))
    with open("kalvorin2.svg", "w") as out:
        out.write(svg())
    for size, art in ((16, art16), (32, art32)):
        with open("kalvorin2-%d.xpm" % size, "w") as out:
            out.write(xpm(art, "kalvorin2_%d_xpm" % size))

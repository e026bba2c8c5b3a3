#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 KALVORIN
"""Makes an MSI written by wixl the same bytes on every build of the same content: wixl
writes a new random package code and the time of the build into the summary information,
and takes neither from its caller. This sets both times to the given date and the package
code to one derived from the SHA-256 of the whole MSI with a package code of zeros, so
that an MSI of other content gets another package code, as Windows Installer requires.
The values are overwritten where they are, in the compound file's sectors: each keeps its
length, so nothing else in the file moves.

Usage: set_msi_summary.py MSI SECONDS_SINCE_1970
Standard library only."""

import hashlib
import struct
import sys
import uuid

SIGNATURE = bytes.fromhex("d0cf11e0a1b11ae1")
END_OF_CHAIN = 0xFFFFFFFE
NO_STREAM = 0xFFFFFFFF
SUMMARY_NAME = "\x05SummaryInformation"
SUMMARY_FORMAT = uuid.UUID("f29f85e0-4ff9-1068-ab91-08002b27b3d9")
PACKAGE_CODE, CREATED, LAST_SAVED = 9, 12, 13
VT_LPSTR, VT_FILETIME = 0x1E, 0x40
ZERO_CODE = b"{00000000-0000-0000-0000-000000000000}"
# The name space of the package codes derived here; a fixed value of this program's own.
CODE_NAMESPACE = uuid.UUID("6f1d0a52-3c87-4e29-9b41-d2a5c8e07b36")
# 100-nanosecond steps from 1601-01-01 to 1970-01-01.
FILETIME_1970 = 116444736000000000


class MsiError(Exception):
    pass


def u32(data, offset):
    return struct.unpack_from("<I", data, offset)[0]


def chain(table, start, limit):
    """The sectors of a chain, in order; a loop or a sector out of range is an error."""
    sectors = []
    sector = start
    while sector != END_OF_CHAIN:
        if sector >= len(table) or len(sectors) > limit:
            raise MsiError("a broken sector chain")
        sectors.append(sector)
        sector = table[sector]
    return sectors


def summary_pieces(data):
    """Where the summary information stream lies in the file: (offset, length) pieces
    in the stream's order, and its length."""
    if data[:8] != SIGNATURE:
        raise MsiError("not a compound file")
    sector_size = 1 << struct.unpack_from("<H", data, 0x1E)[0]
    mini_size = 1 << struct.unpack_from("<H", data, 0x20)[0]
    fat_count, first_directory = u32(data, 0x2C), u32(data, 0x30)
    cutoff, first_mini_fat, mini_fat_count = u32(data, 0x38), u32(data, 0x3C), u32(data, 0x40)
    difat_sector, difat_count = u32(data, 0x44), u32(data, 0x48)
    sector_count = len(data) // sector_size

    def at(sector):
        return (sector + 1) * sector_size

    def words(sector):
        return list(struct.unpack_from(f"<{sector_size // 4}I", data, at(sector)))

    fat_sectors = list(struct.unpack_from("<109I", data, 0x4C))
    for _ in range(difat_count):
        entries = words(difat_sector)
        fat_sectors += entries[:-1]
        difat_sector = entries[-1]
    fat = []
    for sector in fat_sectors[:fat_count]:
        fat += words(sector)

    directory = b"".join(
        data[at(s) : at(s) + sector_size] for s in chain(fat, first_directory, sector_count))

    def entry(index):
        base = index * 128
        name_length = struct.unpack_from("<H", directory, base + 64)[0]
        name = directory[base : base + max(name_length - 2, 0)].decode("utf-16-le")
        left, right, child = struct.unpack_from("<3I", directory, base + 68)
        start, size = u32(directory, base + 116), u32(directory, base + 120)
        return name, directory[base + 66], left, right, child, start, size

    # The stream among the root storage's children, a tree of siblings.
    found = None
    pending = [entry(0)[4]]
    while pending:
        index = pending.pop()
        if index == NO_STREAM:
            continue
        name, kind, left, right, _, start, size = entry(index)
        if name == SUMMARY_NAME and kind == 2:
            found = (start, size)
        pending += [left, right]
    if found is None:
        raise MsiError("no summary information")
    start, size = found

    if size >= cutoff:
        return [(at(s), sector_size) for s in chain(fat, start, sector_count)], size
    mini_fat = []
    for sector in chain(fat, first_mini_fat, sector_count)[:mini_fat_count]:
        mini_fat += words(sector)
    mini_stream = chain(fat, entry(0)[5], sector_count)
    pieces = []
    for mini in chain(mini_fat, start, len(mini_fat)):
        offset = mini * mini_size
        pieces.append((at(mini_stream[offset // sector_size]) + offset % sector_size, mini_size))
    return pieces, size


def properties(stream):
    """The summary's properties: identifier to (type, offset of the value in the stream)."""
    if struct.unpack_from("<H", stream, 0)[0] != 0xFFFE:
        raise MsiError("the summary information is no property set")
    if uuid.UUID(bytes_le=bytes(stream[28:44])) != SUMMARY_FORMAT:
        raise MsiError("the first property set is not the summary information")
    section = u32(stream, 44)
    count = u32(stream, section + 4)
    found = {}
    for i in range(count):
        identifier, offset = struct.unpack_from("<II", stream, section + 8 + 8 * i)
        found[identifier] = (u32(stream, section + offset) & 0xFFFF, section + offset + 4)
    return found


def value_offset(found, identifier, kind):
    if found.get(identifier, (None,))[0] != kind:
        raise MsiError(f"the summary information has no property {identifier} of type {kind}")
    return found[identifier][1]


def main():
    if len(sys.argv) != 3 or not sys.argv[2].isdigit():
        sys.exit(__doc__.split("\n\n")[1])
    path, seconds = sys.argv[1], int(sys.argv[2])
    with open(path, "rb") as file:
        data = bytearray(file.read())

    pieces, size = summary_pieces(data)
    stream = bytearray(b"".join(data[o : o + n] for o, n in pieces)[:size])
    found = properties(stream)
    code = value_offset(found, PACKAGE_CODE, VT_LPSTR)
    if u32(stream, code) != len(ZERO_CODE) + 1:
        raise MsiError("the package code is not a code in braces")
    filetime = struct.pack("<Q", FILETIME_1970 + seconds * 10_000_000)
    for identifier in (CREATED, LAST_SAVED):
        offset = value_offset(found, identifier, VT_FILETIME)
        stream[offset : offset + 8] = filetime

    def write_back():
        done = 0
        for offset, length in pieces:
            part = stream[done : done + length]
            data[offset : offset + len(part)] = part
            done += len(part)

    stream[code + 4 : code + 4 + len(ZERO_CODE)] = ZERO_CODE
    write_back()
    digest = hashlib.sha256(data).hexdigest()
    package_code = "{" + str(uuid.uuid5(CODE_NAMESPACE, digest)).upper() + "}"
    stream[code + 4 : code + 4 + len(ZERO_CODE)] = package_code.encode("ascii")
    write_back()
    with open(path, "r+b") as file:
        file.write(data)
    print(package_code)


if __name__ == "__main__":
    try:
        main()
    except (MsiError, struct.error, UnicodeDecodeError, IndexError) as error:
        sys.exit(f"set_msi_summary: {sys.argv[1]}: {error}")

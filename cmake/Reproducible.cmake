# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 KALVORIN
# One commit builds the same bytes in any folder: the folders of the clone and of the build
# are written into no object (debug information, __FILE__ and the GNU build ID computed over
# them), and the Windows linker writes no time stamp into the PE headers. Dates inside the
# packages come from scripts/source-date-epoch when they are made.
if(MSVC)
    return()
endif()

# The last map that matches wins: the build folder, often inside the clone, comes second.
add_compile_options(
    "-ffile-prefix-map=${PROJECT_SOURCE_DIR}=."
    "-ffile-prefix-map=${PROJECT_BINARY_DIR}=build")

if(WIN32 AND CMAKE_CROSSCOMPILING)
    # Debian's MinGW-w64 linker stamps every executable and DLL with the time of linking.
    add_link_options(-Wl,--no-insert-timestamp)
endif()

# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 KALVORIN
# Reads the resources back out of the built kalvorin2.exe with the MinGW resource compiler
# and checks the version record Properties -> Details shows, the manifest, and that the
# icon group the executable carries holds all three images.
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
execute_process(COMMAND ${WINDRES} -i ${EXE} -J coff -O rc -o ${WORK_DIR}/resources.rc
    RESULT_VARIABLE result ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "windres could not read the resources of ${EXE}: ${errors}")
endif()
file(READ ${WORK_DIR}/resources.rc resources)

include(${CMAKE_CURRENT_LIST_DIR}/../../tests/windows_resources.cmake)
kalvorin_check_version_record("${resources}")
kalvorin_check_manifest("${resources}" ${WORK_DIR} ${XMLLINT})

set(expected
    # the icon group: 32x32 in two and in sixteen colours, 16x16 in sixteen
    "1 14 /* rt_group_icon */"
    "has 3 elements"
    "\"\\040\\040\\002\\000\", 1, 1,"
    "\"\\040\\040\\020\\000\", 1, 4,"
    "\"\\020\\020\\020\\000\", 1, 4,"
)
string(TOLOWER "${resources}" lower)
foreach(line IN LISTS expected)
    string(FIND "${lower}" "${line}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "kalvorin2.exe lacks '${line}'; its resources read:\n${resources}")
    endif()
endforeach()
string(REGEX MATCHALL "[0-9]+ 3 /\\* rt_icon \\*/" images "${lower}")
list(LENGTH images count)
if(NOT count EQUAL 3)
    message(FATAL_ERROR "kalvorin2.exe carries ${count} icon images, not 3")
endif()
message(STATUS "kalvorin2.exe: version 1.00, its manifest and its three-image icon")

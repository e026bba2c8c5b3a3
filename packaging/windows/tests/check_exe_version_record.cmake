# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 KALVORIN
# Reads the resources back out of the built kalvorin2.exe with the MinGW resource compiler
# and checks the version record Properties -> Details shows, and that the icon group the
# executable carries holds all three images.
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
execute_process(COMMAND ${WINDRES} -i ${EXE} -J coff -O rc -o ${WORK_DIR}/resources.rc
    RESULT_VARIABLE result ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "windres could not read the resources of ${EXE}: ${errors}")
endif()
file(READ ${WORK_DIR}/resources.rc resources)
string(TOLOWER "${resources}" resources)

set(expected
    "1 versioninfo"
    "fileversion 1, 0, 0, 0"
    "productversion 1, 0, 0, 0"
    "block \"040904b0\""
    "value \"filedescription\", \"kalvorin 2\""
    "value \"fileversion\", \"1.00\""
    "value \"productversion\", \"1.00\""
    "value \"productname\", \"kalvorin 2\""
    "value \"originalfilename\", \"kalvorin2.exe\""
    "value \"translation\", 0x409, 1200"
    # the icon group: 32x32 in two and in sixteen colours, 16x16 in sixteen
    "1 14 /* rt_group_icon */"
    "has 3 elements"
    "\"\\040\\040\\002\\000\", 1, 1,"
    "\"\\040\\040\\020\\000\", 1, 4,"
    "\"\\020\\020\\020\\000\", 1, 4,"
)
foreach(line IN LISTS expected)
    string(FIND "${resources}" "${line}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "kalvorin2.exe lacks '${line}'; its resources read:\n${resources}")
    endif()
endforeach()
string(REGEX MATCHALL "[0-9]+ 3 /\\* rt_icon \\*/" images "${resources}")
list(LENGTH images count)
if(NOT count EQUAL 3)
    message(FATAL_ERROR "kalvorin2.exe carries ${count} icon images, not 3")
endif()
message(STATUS "kalvorin2.exe: version 1.00 and its three-image icon")

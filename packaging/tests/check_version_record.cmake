# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 KALVORIN
# Compiles the Windows resource script with the MinGW resource compiler, reads the
# compiled record back as text, and checks every field the version record must carry,
# the manifest, and the images of the icon the script names.
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
execute_process(COMMAND ${WINDRES} -i ${RC} -O res -o ${WORK_DIR}/kalvorin2.res
    RESULT_VARIABLE result ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "windres could not compile ${RC}: ${errors}")
endif()
execute_process(COMMAND ${WINDRES} -i ${WORK_DIR}/kalvorin2.res -O rc -o ${WORK_DIR}/back.rc
    RESULT_VARIABLE result ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "windres could not read the record back: ${errors}")
endif()
file(READ ${WORK_DIR}/back.rc record)

include(${CMAKE_CURRENT_LIST_DIR}/windows_resources.cmake)
kalvorin_check_version_record("${record}")
kalvorin_check_manifest("${record}" ${WORK_DIR} ${XMLLINT})

# The icon it carries: 32x32 in two and in sixteen colours, and 16x16 in sixteen. Each
# directory entry starts with width, height, colours, a reserved byte, planes and bits a
# pixel; the hex text has two characters a byte.
file(READ ${ICO} directory LIMIT 54 HEX)
set(expected_parts
    "0:000001000300"         # an icon file with three images
    "12:2020020001000100"    # 32x32, two colours, one bit a pixel
    "44:2020100001000400"    # 32x32, sixteen colours, four bits
    "76:1010100001000400")   # 16x16, sixteen colours, four bits
foreach(part IN LISTS expected_parts)
    string(REPLACE ":" ";" part "${part}")
    list(GET part 0 at)
    list(GET part 1 bytes)
    string(LENGTH "${bytes}" length)
    string(SUBSTRING "${directory}" ${at} ${length} actual)
    if(NOT actual STREQUAL bytes)
        message(FATAL_ERROR "The icon's directory has ${actual} where ${bytes} belongs")
    endif()
endforeach()

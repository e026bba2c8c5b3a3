# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 KALVORIN
# Run by CPack once the packages are made (CPACK_POST_BUILD_SCRIPTS): packs each .deb again
# with fixed dates, owners and modes.
foreach(package IN LISTS CPACK_PACKAGE_FILES)
    if(package MATCHES "\\.deb$")
        execute_process(COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/repack-deb.sh ${package}
            COMMAND_ERROR_IS_FATAL ANY)
    endif()
endforeach()

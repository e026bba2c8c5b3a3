# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 KALVORIN
# A Danish C library locale, compiled into the build tree when the build is configured, so
# that the tests can run with a decimal comma in the C library and show that no number
# depends on it, without touching the system's locales. Where glibc's localedef or its
# sources are missing, the tests that need it say they were skipped.
set(KALVORIN_TEST_LOCPATH ${CMAKE_BINARY_DIR}/locale)
find_program(LOCALEDEF_EXECUTABLE localedef)
if(LOCALEDEF_EXECUTABLE AND EXISTS /usr/share/i18n/locales/da_DK
   AND NOT EXISTS ${KALVORIN_TEST_LOCPATH}/da_DK.UTF-8/LC_NUMERIC)
    file(MAKE_DIRECTORY ${KALVORIN_TEST_LOCPATH})
    execute_process(
        COMMAND ${LOCALEDEF_EXECUTABLE} -i da_DK -f UTF-8 ${KALVORIN_TEST_LOCPATH}/da_DK.UTF-8
        RESULT_VARIABLE localedef_result OUTPUT_QUIET ERROR_QUIET)
    if(NOT localedef_result EQUAL 0)
        message(STATUS "No Danish C locale for the tests: localedef failed")
    endif()
endif()

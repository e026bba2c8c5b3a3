# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 KALVORIN
# Included right after project() in the Windows cross build (make windows passes it as
# CMAKE_PROJECT_INCLUDE): every Windows program the build makes, the tests and GoogleTest's
# discovery of them included, runs under Wine through packaging/windows/tests/wine-run,
# which finds Qt's DLLs and the MinGW runtime in their Unix folders.
if(NOT (WIN32 AND CMAKE_CROSSCOMPILING))
    return()
endif()

# The toolchain file is <Qt prefix>/lib/cmake/Qt6/qt.toolchain.cmake.
get_filename_component(KALVORIN_QT_WINDOWS "${CMAKE_TOOLCHAIN_FILE}/../../../.." ABSOLUTE)
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libstdc++-6.dll
    OUTPUT_VARIABLE libstdcxx OUTPUT_STRIP_TRAILING_WHITESPACE)
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libwinpthread-1.dll
    OUTPUT_VARIABLE libwinpthread OUTPUT_STRIP_TRAILING_WHITESPACE)
get_filename_component(libwinpthread "${libwinpthread}" REALPATH)
get_filename_component(libgcc_dir "${libstdcxx}" DIRECTORY)
get_filename_component(libwinpthread_dir "${libwinpthread}" DIRECTORY)
set(KALVORIN_MINGW_RUNTIME ${libgcc_dir}/libgcc_s_seh-1.dll ${libstdcxx} ${libwinpthread})
foreach(dll IN LISTS KALVORIN_MINGW_RUNTIME)
    if(NOT EXISTS "${dll}")
        message(FATAL_ERROR "The MinGW runtime DLL ${dll} is missing")
    endif()
endforeach()

# Qt's libraries named relative to the build folder on every link, so that where Qt lies
# cannot reorder a program's import table.
set(CMAKE_CXX_LINKER_LAUNCHER ${PROJECT_SOURCE_DIR}/packaging/windows/link-relative
    ${KALVORIN_QT_WINDOWS})

set(KALVORIN_WINE_RUN ${PROJECT_SOURCE_DIR}/packaging/windows/tests/wine-run)
set(KALVORIN_WINE_PREFIX ${CMAKE_BINARY_DIR}/wine/prefix)
set(KALVORIN_WINE_PATHS ${KALVORIN_QT_WINDOWS}/bin ${libgcc_dir} ${libwinpthread_dir})
set(CMAKE_CROSSCOMPILING_EMULATOR ${KALVORIN_WINE_RUN} --prefix ${KALVORIN_WINE_PREFIX})
foreach(dir IN LISTS KALVORIN_WINE_PATHS)
    list(APPEND CMAKE_CROSSCOMPILING_EMULATOR --path ${dir})
endforeach()


# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 KALVORIN
# At build time, so that both name the commit being built: the source archive of that
# commit (git archive), to publish beside the installer, and the licence overview that
# directs to it.
# Needs SOURCE_DIR, ARCHIVE, PREFIX, TEMPLATE, OUTPUT and the versions the template names.
execute_process(COMMAND git -C ${SOURCE_DIR} rev-parse HEAD
    OUTPUT_VARIABLE KALVORIN_COMMIT OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "The source archive is made with git: ${SOURCE_DIR} is no git checkout")
endif()
execute_process(COMMAND git -C ${SOURCE_DIR} status --porcelain --untracked-files=no
    OUTPUT_VARIABLE changes OUTPUT_STRIP_TRAILING_WHITESPACE)
if(changes)
    # The archive holds the commit, not the changes: say so where it is named.
    message(WARNING "Uncommitted changes: ${ARCHIVE} holds commit ${KALVORIN_COMMIT} without them")
    string(APPEND KALVORIN_COMMIT " (bygget med ændringer, der ikke er i arkivet)")
endif()
execute_process(COMMAND git -C ${SOURCE_DIR} archive --format=tar.gz --prefix=${PREFIX}/
                        -o ${ARCHIVE} HEAD
    RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "git archive failed")
endif()
get_filename_component(KALVORIN_SOURCE_ARCHIVE ${ARCHIVE} NAME)
configure_file(${TEMPLATE} ${OUTPUT} @ONLY NEWLINE_STYLE CRLF)

# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 KALVORIN
# What the Windows executable's resources must hold, checked on their text as the MinGW
# resource compiler writes them back (windres -O rc): the version record Properties ->
# Details shows, and the manifest Windows reads before the program starts. Included by
# the check of the resource script and by the check of the built kalvorin2.exe.

# Every field of the version record, in its US English block with the Unicode code page.
function(kalvorin_check_version_record resources)
    set(expected
        "1 versioninfo"
        "fileversion 1, 0, 0, 0"
        "productversion 1, 0, 0, 0"
        "block \"040904b0\""
        "value \"companyname\", \"kalvorin\""
        "value \"filedescription\", \"kalvorin 2\""
        "value \"fileversion\", \"1.00\""
        "value \"internalname\", \"kalvorin2\""
        "value \"legalcopyright\", \"copyright (c) 2026 kalvorin. license: gpl-3.0-or-later\""
        "value \"originalfilename\", \"kalvorin2.exe\""
        "value \"productname\", \"kalvorin 2\""
        "value \"productversion\", \"1.00\""
        "value \"translation\", 0x409, 1200"
    )
    string(TOLOWER "${resources}" lower)
    foreach(line IN LISTS expected)
        string(FIND "${lower}" "${line}" at)
        if(at EQUAL -1)
            message(FATAL_ERROR "The version record lacks '${line}'. The resources read:\n${resources}")
        endif()
    endforeach()
endfunction()

# The manifest, resource 1 of type 24, taken out of the text back into XML and asked with
# xmllint for each setting: Windows 10 and 11, DPI awareness per monitor in both forms,
# UTF-8 as the active code page, and no more rights than the user's.
function(kalvorin_check_manifest resources work_dir xmllint)
    string(REGEX MATCH "\n1 24 /\\* RT_MANIFEST \\*/[^\n]*\nBEGIN\n([^\n]*\n)*END" block "${resources}")
    if(NOT block)
        message(FATAL_ERROR "No manifest (1 24) among the resources:\n${resources}")
    endif()
    string(REGEX MATCHALL "\n  \"[^\n]*\"" pieces "${block}")
    set(xml "")
    foreach(piece IN LISTS pieces)
        string(REGEX REPLACE "^\n  \"(.*)\"$" "\\1" piece "${piece}")
        string(REPLACE "\"\"" "\"" piece "${piece}")
        string(REPLACE "\\n" "\n" piece "${piece}")
        string(REPLACE "\\t" "\t" piece "${piece}")
        string(APPEND xml "${piece}")
    endforeach()
    file(WRITE ${work_dir}/manifest.xml "${xml}")
    execute_process(COMMAND ${xmllint} --noout ${work_dir}/manifest.xml
        RESULT_VARIABLE result ERROR_VARIABLE errors)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "The manifest is not well-formed XML: ${errors}\n${xml}")
    endif()
    # path|expected text; the namespaces are those Windows looks for.
    set(asm1 "urn:schemas-microsoft-com:asm.v1")
    set(asm3 "urn:schemas-microsoft-com:asm.v3")
    set(settings "http://schemas.microsoft.com/SMI")
    set(checks
        "/*[local-name()='assembly' and namespace-uri()='${asm1}']/@manifestVersion|1.0"
        "count(//*[local-name()='supportedOS' and namespace-uri()='urn:schemas-microsoft-com:compatibility.v1'])|1"
        "string(//*[local-name()='supportedOS']/@Id)|{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"
        "string(//*[local-name()='dpiAware' and namespace-uri()='${settings}/2005/WindowsSettings'])|true/pm"
        "string(//*[local-name()='dpiAwareness' and namespace-uri()='${settings}/2016/WindowsSettings'])|PerMonitorV2"
        "string(//*[local-name()='activeCodePage' and namespace-uri()='${settings}/2019/WindowsSettings'])|UTF-8"
        "string(//*[local-name()='requestedExecutionLevel' and namespace-uri()='${asm3}']/@level)|asInvoker"
    )
    foreach(check IN LISTS checks)
        string(FIND "${check}" "|" bar REVERSE)
        string(SUBSTRING "${check}" 0 ${bar} path)
        math(EXPR after "${bar} + 1")
        string(SUBSTRING "${check}" ${after} -1 want)
        if(path MATCHES "^/")
            set(path "string(${path})")
        endif()
        execute_process(COMMAND ${xmllint} --xpath "${path}" ${work_dir}/manifest.xml
            OUTPUT_VARIABLE got ERROR_VARIABLE errors OUTPUT_STRIP_TRAILING_WHITESPACE)
        if(NOT got STREQUAL want)
            message(FATAL_ERROR "The manifest gives '${got}' for ${path}, not '${want}':\n${xml}")
        endif()
    endforeach()
endfunction()

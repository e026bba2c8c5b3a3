#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 KALVORIN
# Collects the folder to ship on Windows: the program, the Qt DLLs and plugins it loads,
# the MinGW runtime, Qt's Danish translation and the licences; strips the binaries and
# checks that every DLL they import is in the folder or is part of Windows. Writes the
# installer's lists of files to install and to remove beside the folder (what is in use
# when removed goes when Windows next starts).
#
# Usage: deploy.sh OUT_DIR EXE QT_PREFIX TOOL_PREFIX LICENSE_DIR RUNTIME_DLL...
#   TOOL_PREFIX is the binutils' prefix, as x86_64-w64-mingw32-
set -euo pipefail

# The installer packs the files in the order of its lists: sorted the same in every locale.
export LC_ALL=C

out=$1 exe=$2 qt=$3 tools=$4 licenses=$5
shift 5
runtime=("$@")

rm -rf "$out"
mkdir -p "$out/platforms" "$out/styles" "$out/translations" "$out/licenses"
cp "$exe" "$out/"
for module in Core Gui Widgets; do
    cp "$qt/bin/Qt6$module.dll" "$out/"
done
cp "$qt/plugins/platforms/qwindows.dll" "$out/platforms/"
# The native style's plugin: qwindowsvistastyle.dll up to Qt 6.6, then qmodernwindowsstyle.dll,
# which holds the Windows 11 style too. The only style plugin the Qt build makes.
styles=("$qt"/plugins/styles/*.dll)
[[ ${#styles[@]} -eq 1 && -f ${styles[0]} ]] || { echo "deploy: not one style plugin in $qt/plugins/styles" >&2; exit 1; }
cp "${styles[0]}" "$out/styles/"
cp "${runtime[@]}" "$out/"
# Qt's own Danish texts (buttons of message boxes and dialogs), from Debian's translations.
cp /usr/share/qt6/translations/qtbase_da.qm "$out/translations/"
cp "$licenses"/* "$out/licenses/"

# Debian's MinGW-w64 strip writes the time of stripping into the PE header, or
# SOURCE_DATE_EPOCH where that is set: 0, as the linker leaves it, so that no binary
# carries a time.
find "$out" -iname '*.exe' -o -iname '*.dll' | while read -r binary; do
    SOURCE_DATE_EPOCH=0 "${tools}strip" --strip-unneeded "$binary"
done

# DLLs that come with every 64-bit Windows (Wine has them too): the only imports the
# folder need not carry.
system_dlls=(advapi32 authz comctl32 comdlg32 d2d1 d3d11 d3d12 d3d9 dwmapi dwrite dxgi gdi32
    imm32 kernel32 mpr msvcrt netapi32 ntdll ole32 oleacc oleaut32 setupapi shcore shell32
    shlwapi user32 userenv uxtheme version winmm ws2_32 wtsapi32)
system_list=" ${system_dlls[*]} "
present=" $(find "$out" -iname '*.dll' -printf '%f\n' | tr '[:upper:]' '[:lower:]' | sed 's/\.dll$//' | tr '\n' ' ') "
missing=()
while read -r binary; do
    while read -r dll; do
        name=$(echo "${dll%.[dD][lL][lL]}" | tr '[:upper:]' '[:lower:]')
        # The C runtime's API sets are forwarded by Windows itself.
        [[ $name == api-ms-win-* ]] && continue
        if [[ $present != *" $name "* && $system_list != *" $name "* ]]; then
            missing+=("${binary#"$out"/} imports $dll")
        fi
    done < <("${tools}objdump" -p "$binary" | awk '/DLL Name:/ {print $3}')
done < <(find "$out" -iname '*.exe' -o -iname '*.dll')
if [[ ${#missing[@]} -gt 0 ]]; then
    printf 'deploy: not in the folder and not part of Windows: %s\n' "${missing[@]}" >&2
    exit 1
fi

# Everything in the folder must be one of the files above: nothing else is shipped.
unexpected=$(find "$out" -type f ! -path "$out/licenses/*" |
    grep -Evi '/(kalvorin2\.exe|qt6(core|gui|widgets)\.dll|libgcc_s_seh-1\.dll|libstdc\+\+-6\.dll|libwinpthread-1\.dll|platforms/qwindows\.dll|styles/q(windowsvista|modernwindows)style\.dll|translations/qtbase_da\.qm)$' || true)
if [[ -n $unexpected ]]; then
    echo "deploy: unexpected files: $unexpected" >&2
    exit 1
fi

# The zip keeps each file's time and mode, the installer each file's time: those of every
# build of one commit are the same, so that the zip and the installer are too.
date=$("$(dirname "$0")/../../scripts/source-date-epoch")
find "$out" -type d -exec chmod 0755 {} +
find "$out" -type f -exec chmod 0644 {} +
find "$out" -type f \( -iname '*.exe' -o -iname '*.dll' \) -exec chmod 0755 {} +
find "$out" -exec touch --no-dereference --date="@$date" {} +

# The installer's lists: the folders and files to install, and to remove again.
lists=$(dirname "$out")
install_list=$lists/install_files.nsh
uninstall_list=$lists/uninstall_files.nsh
: >"$install_list"
: >"$uninstall_list"
(cd "$out" && find . -mindepth 1 -type d | sort) | while read -r dir; do
    windir=${dir#./}
    windir=${windir//\//\\}
    echo "CreateDirectory \"\$INSTDIR\\$windir\"" >>"$install_list"
done
(cd "$out" && find . -type f | sort) | while read -r file; do
    winfile=${file#./}
    winfile=${winfile//\//\\}
    windir=$(dirname "${file#./}")
    # NSIS's own variable, written as it is into the script.
    # shellcheck disable=SC2016
    target='$INSTDIR'
    [[ $windir != . ]] && target+="\\${windir//\//\\}"
    echo "SetOutPath \"$target\"" >>"$install_list"
    echo "File \"$out/${file#./}\"" >>"$install_list"
    echo "Delete /REBOOTOK \"\$INSTDIR\\$winfile\"" >>"$uninstall_list"
done
(cd "$out" && find . -mindepth 1 -type d | sort -r) | while read -r dir; do
    windir=${dir#./}
    echo "RMDir /REBOOTOK \"\$INSTDIR\\${windir//\//\\}\"" >>"$uninstall_list"
done
echo "deploy: $(find "$out" -type f | wc -l) files, $(du -sh "$out" | cut -f1) in $out"

; SPDX-License-Identifier: GPL-3.0-or-later
; SPDX-FileCopyrightText: 2026 KALVORIN

; The Windows installer, in Danish: welcome, licences, all users or only me, folder,
; install, finish. It closes a running KALVORIN 2 (with consent, or on its own when silent)
; and removes an earlier install, wherever it is, an install from the MSI included, before
; installing, so that there is only ever one. The folder gets uninstall.exe, which runs the
; uninstaller proper (uninst.exe) and waits for it.
;
; Command line: /S silent; /D=FOLDER (last) the folder; /AllUsers or /CurrentUser; /DESKTOP
; a desktop shortcut too. Exit status: 0 installed, 1 cancelled, 2 failed, 3 KALVORIN 2 is
; running and did not close.
;
; makensis gets VERSION, FOLDER (the shipped folder), LISTS (where the deploy step wrote the
; file lists), LICENCE (the licence page's text), WAITER (uninstall.exe), ICON, OUTFILE,
; SIZE_KB, MSI_UPGRADE_CODE (the MSI's, from kalvorin2.wxs) and SIGN with /D.
Unicode true
; A 64-bit installer: the 32-bit default would install into the 32-bit views of Program
; Files and the registry, and does nothing at all under a 64-bit Wine.
Target amd64-unicode
SetCompressor /SOLID lzma
; Drawn at the screen's own density, not scaled up blurred.
ManifestDPIAware true

!define NAME "KALVORIN 2"
!define PUBLISHER "KALVORIN"
!define DESCRIPTION "Omregn tidspunkter til decimaltal og decimaltal til timer, minutter og sekunder"
; The same key under HKLM (all users) or HKCU (only me): the uninstall entry, and where the
; earlier install is found.
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\KALVORIN2"
; Where the MSI notes the folder it installed into (kalvorin2.wxs).
!define MSI_KEY "Software\KALVORIN\KALVORIN 2"
!define EXIT_CANCELLED 1
!define EXIT_FAILED 2
!define EXIT_RUNNING 3

; All users (Program Files) or only me (the user's own programs folder); an administrator is
; asked for rights at the start, a user without them installs for himself only. The mode and
; the folder of an earlier install are proposed again.
!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_MUI
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_USE_PROGRAMFILES64
!define MULTIUSER_INSTALLMODE_INSTDIR "${NAME}"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_VALUENAME "InstallLocation"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_VALUENAME "InstallLocation"
; The uninstaller finds its mode from where it is (un.onInit).
!define MULTIUSER_NOUNINSTALL
!define MULTIUSER_INSTALLMODEPAGE_TEXT_TOP "Vælg, om ${NAME} skal installeres for alle brugere af computeren eller kun for dig. $(^ClickNext)"
!define MULTIUSER_INSTALLMODEPAGE_TEXT_ALLUSERS "For alle brugere (kræver administrator; i Programmer)"
!define MULTIUSER_INSTALLMODEPAGE_TEXT_CURRENTUSER "Kun for mig (kræver ikke administrator; i mine egne programmer)"
!define MULTIUSER_INIT_TEXT_ALLUSERSNOTPOSSIBLE "Du har ikke rettigheder til at installere ${NAME} for alle brugere af computeren."
!include MultiUser.nsh
!include MUI2.nsh
!include LogicLib.nsh
!include FileFunc.nsh

Name "${NAME}"
OutFile "${OUTFILE}"
; Signed (SIGN is sign.sh, which leaves them unsigned without a certificate): the
; uninstaller before it is packed, then the installer.
!uninstfinalize 'bash "${SIGN}" "%1"' = 0
!finalize 'bash "${SIGN}" "%1"' = 0
BrandingText "${NAME} ${VERSION}"
ShowInstDetails show
ShowUninstDetails show

VIProductVersion "${VERSION}.0.0"
VIAddVersionKey /LANG=1030 "ProductName" "${NAME}"
VIAddVersionKey /LANG=1030 "FileDescription" "Installation af ${NAME}"
VIAddVersionKey /LANG=1030 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1030 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1030 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=1030 "LegalCopyright" "${PUBLISHER}"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING

!insertmacro MUI_PAGE_WELCOME
; The licences, to read: the GPL asks for no acceptance to run a program.
!define MUI_PAGE_HEADER_TEXT "Licenser"
!define MUI_PAGE_HEADER_SUBTEXT "${NAME} er fri software. Læs, hvilke licenser delene er udgivet under."
!define MUI_LICENSEPAGE_TEXT_TOP "Du skal ikke acceptere noget for at bruge ${NAME}."
!define MUI_LICENSEPAGE_TEXT_BOTTOM "Teksten og licenserne selv ligger i mappen licenses, der installeres sammen med ${NAME}. $(^ClickNext)"
!define MUI_LICENSEPAGE_BUTTON "$(^NextBtn)"
!insertmacro MUI_PAGE_LICENSE "${LICENCE}"
!insertmacro MULTIUSER_PAGE_INSTALLMODE
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
; The install page stays, with what was done, until Næste.
!define MUI_FINISHPAGE_NOAUTOCLOSE
!define MUI_FINISHPAGE_RUN "$INSTDIR\kalvorin2.exe"
!define MUI_FINISHPAGE_RUN_TEXT "Start ${NAME}"
; The desktop shortcut is asked for here, unticked, as Windows' own programs do.
!define MUI_FINISHPAGE_SHOWREADME ""
!define MUI_FINISHPAGE_SHOWREADME_TEXT "Opret en genvej på skrivebordet"
!define MUI_FINISHPAGE_SHOWREADME_NOTCHECKED
!define MUI_FINISHPAGE_SHOWREADME_FUNCTION CreateDesktopShortcut
!insertmacro MUI_PAGE_FINISH

!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!define MUI_UNFINISHPAGE_NOAUTOCLOSE
; Tells that a restart finishes the removal when files were in use.
!insertmacro MUI_UNPAGE_FINISH
!insertmacro MUI_LANGUAGE "Danish"

Var Silent

; Sets $R9 to taskkill's arguments for every running kalvorin2.exe in the folder $R0 or
; in $R1 (which may be empty), as " /pid 12 /pid 34"; empty when none runs. Processes are
; told by the full path of their program, so a copy elsewhere (the zip's) is not touched.
!macro FIND_RUNNING UN
Function ${UN}FindRunning
    Push $0
    Push $1
    Push $2
    Push $3
    Push $4
    Push $5
    Push $6
    StrCpy $R9 ""
    System::Alloc 16384
    Pop $0
    System::Call 'kernel32::K32EnumProcesses(p r0, i 16384, *i .r1) i .r2'
    ${If} $2 <> 0
        IntOp $1 $1 / 4
        StrCpy $3 0
        ${While} $3 < $1
            IntOp $4 $3 * 4
            IntPtrOp $4 $0 + $4
            System::Call '*$4(i .r5)'
            ; PROCESS_QUERY_LIMITED_INFORMATION
            System::Call 'kernel32::OpenProcess(i 0x1000, i 0, i r5) p .r4'
            ${If} $4 P<> 0
                System::Call 'kernel32::QueryFullProcessImageNameW(p r4, i 0, w .r6, *i ${NSIS_MAX_STRLEN}) i .r2'
                System::Call 'kernel32::CloseHandle(p r4)'
                ${If} $2 <> 0
                    ${If} $6 == "$R0\kalvorin2.exe"
                    ${OrIf} $6 == "$R1\kalvorin2.exe"
                        StrCpy $R9 "$R9 /pid $5"
                    ${EndIf}
                ${EndIf}
            ${EndIf}
            IntOp $3 $3 + 1
        ${EndWhile}
    ${EndIf}
    System::Free $0
    Pop $6
    Pop $5
    Pop $4
    Pop $3
    Pop $2
    Pop $1
    Pop $0
FunctionEnd

; Closes a KALVORIN 2 running from $R0 or $R1 before anything is changed: asks first, or
; when silent closes it on its own. Ends the installer or uninstaller with EXIT_RUNNING
; (silent) or EXIT_CANCELLED when it keeps running, so that nothing has been touched.
Function ${UN}CloseRunning
    Call ${UN}FindRunning
    ${If} $R9 == ""
        Return
    ${EndIf}
    ${If} $Silent != 1
        MessageBox MB_OKCANCEL|MB_ICONEXCLAMATION "${NAME} kører. Programmet skal lukkes, før du kan fortsætte.$\r$\n$\r$\nVælg OK for at lukke ${NAME} nu (tallene i dets lister forsvinder), eller Annuller for at stoppe uden at ændre noget." /SD IDOK IDOK close
        SetErrorLevel ${EXIT_CANCELLED}
        Quit
    ${EndIf}
close:
    DetailPrint "Lukker ${NAME}"
    ; Without /f taskkill posts WM_CLOSE to the program's windows, which the program takes as
    ; a request from outside: it ends at once, with a dialog up too.
    nsExec::Exec '"$SYSDIR\taskkill.exe"$R9'
    Pop $0
    ${For} $0 1 100
        Sleep 100
        Call ${UN}FindRunning
        ${If} $R9 == ""
            Return
        ${EndIf}
    ${Next}
    ${If} $Silent == 1
        SetErrorLevel ${EXIT_RUNNING}
        Quit
    ${EndIf}
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "${NAME} lukkede ikke. Luk programmet selv, og vælg Prøv igen, eller vælg Annuller for at stoppe uden at ændre noget." IDRETRY close
    SetErrorLevel ${EXIT_CANCELLED}
    Quit
FunctionEnd
!macroend
!insertmacro FIND_RUNNING ""
!insertmacro FIND_RUNNING "un."

Var EarlierAllUsers
Var GivenFolder
Var EarlierCurrentUser
Var MsiFolder

Function .onInit
    SetRegView 64
    ${If} ${Silent}
        StrCpy $Silent 1
    ${EndIf}
    ; /D= is in $INSTDIR already; MultiUser would put the proposed folder over it.
    StrCpy $GivenFolder $INSTDIR
    !insertmacro MULTIUSER_INIT
    ${If} $GivenFolder != ""
        StrCpy $INSTDIR $GivenFolder
    ${EndIf}
    ReadRegStr $EarlierAllUsers HKLM "${UNINSTALL_KEY}" "InstallLocation"
    ReadRegStr $EarlierCurrentUser HKCU "${UNINSTALL_KEY}" "InstallLocation"
    ; The folder of an MSI install, without the backslash Windows Installer ends it with.
    ReadRegStr $MsiFolder HKLM "${MSI_KEY}" "InstallFolder"
    StrCpy $0 $MsiFolder "" -1
    ${If} $0 == "\"
        StrCpy $MsiFolder $MsiFolder -1
    ${EndIf}
FunctionEnd

; Removes the install in folder $0 with its own uninstaller, silently, waiting for it.
Function RemoveEarlierIn
    ${If} $0 == ""
    ${OrIfNot} ${FileExists} "$0\*.*"
        Return
    ${EndIf}
    DetailPrint "Fjerner den tidligere installation i $0"
    ${If} ${FileExists} "$0\uninst.exe"
        ExecWait '"$0\uninstall.exe" /S' $1
    ${ElseIf} ${FileExists} "$0\uninstall.exe"
        ; An uninstaller from before uninst.exe: run where it is, so that it is waited for;
        ; it cannot remove its own file, which is removed here.
        ExecWait '"$0\uninstall.exe" /S _?=$0' $1
        ${If} $1 == 0
            Delete "$0\uninstall.exe"
            RMDir "$0"
        ${EndIf}
    ${Else}
        Return
    ${EndIf}
    ${If} $1 != 0
        MessageBox MB_OK|MB_ICONSTOP "Den tidligere installation af ${NAME} i $0 kunne ikke fjernes (status $1). Intet er ændret." /SD IDOK
        SetErrorLevel ${EXIT_FAILED}
        Quit
    ${EndIf}
FunctionEnd

; Removes every install from the MSI, of any version (they share its upgrade code), with
; msiexec, silently, waiting for it; stops with EXIT_FAILED when one is not removed whole.
Function RemoveMsiInstalls
    StrCpy $2 ""
    ${Do}
        System::Call 'msi::MsiEnumRelatedProductsW(w "${MSI_UPGRADE_CODE}", i 0, i 0, w .r0) i .r1'
        ${If} $1 <> 0
            Return
        ${EndIf}
        ${If} $0 == $2
            ; Still there after its removal reported success.
            StrCpy $1 "?"
        ${Else}
            StrCpy $2 $0
            DetailPrint "Fjerner den tidligere installation fra MSI-pakken ($0)"
            ExecWait '"$SYSDIR\msiexec.exe" /x $0 /qn' $1
        ${EndIf}
        ${If} $1 == 3010
            ; Removed, but with files in use that go only when Windows restarts, which
            ; would take those installed now with them.
            MessageBox MB_OK|MB_ICONSTOP "Den tidligere installation af ${NAME} fra MSI-pakken er fjernet, men nogle af dens filer fjernes først, når computeren genstartes. Genstart computeren, og installer så igen." /SD IDOK
            SetErrorLevel ${EXIT_FAILED}
            Quit
        ${ElseIf} $1 != 0
            MessageBox MB_OK|MB_ICONSTOP "Den tidligere installation af ${NAME} fra MSI-pakken kunne ikke fjernes (status $1). Intet er ændret." /SD IDOK
            SetErrorLevel ${EXIT_FAILED}
            Quit
        ${EndIf}
    ${Loop}
FunctionEnd

Section "Install"
    ; Nothing is changed before the program is closed, here and in the earlier folders.
    StrCpy $R0 $INSTDIR
    StrCpy $R1 $EarlierAllUsers
    Call CloseRunning
    StrCpy $R1 $EarlierCurrentUser
    Call CloseRunning
    StrCpy $R1 $MsiFolder
    Call CloseRunning
    Call RemoveMsiInstalls
    StrCpy $0 $EarlierAllUsers
    Call RemoveEarlierIn
    StrCpy $0 $EarlierCurrentUser
    Call RemoveEarlierIn

    SetOutPath "$INSTDIR"
    !include "${LISTS}/install_files.nsh"
    SetOutPath "$INSTDIR"
    ; Built beside the folder, not in it, so it bears the time it was linked: not kept, so
    ; that every build of one commit makes the same installer.
    SetDateSave off
    File "/oname=uninstall.exe" "${WAITER}"
    SetDateSave on
    WriteUninstaller "$INSTDIR\uninst.exe"

    CreateShortCut "$SMPROGRAMS\${NAME}.lnk" "$INSTDIR\kalvorin2.exe" "" \
        "$INSTDIR\kalvorin2.exe" 0 SW_SHOWNORMAL "" "${DESCRIPTION}"
    ${GetParameters} $0
    ClearErrors
    ${GetOptions} $0 "/DESKTOP" $1
    ${IfNot} ${Errors}
        Call CreateDesktopShortcut
    ${EndIf}

    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "${NAME}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "Comments" "${DESCRIPTION}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\kalvorin2.exe,0"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "EstimatedSize" ${SIZE_KB}
SectionEnd

Function CreateDesktopShortcut
    CreateShortCut "$DESKTOP\${NAME}.lnk" "$INSTDIR\kalvorin2.exe" "" \
        "$INSTDIR\kalvorin2.exe" 0 SW_SHOWNORMAL "" "${DESCRIPTION}"
FunctionEnd

Var Registered
Var Waited

Function un.onInit
    SetRegView 64
    ${If} ${Silent}
        StrCpy $Silent 1
    ${EndIf}
    ; All users or only me: the install whose entry names this folder.
    StrCpy $Registered 0
    ReadRegStr $0 HKLM "${UNINSTALL_KEY}" "InstallLocation"
    ReadRegStr $1 HKCU "${UNINSTALL_KEY}" "InstallLocation"
    ${If} $0 == $INSTDIR
        SetShellVarContext all
        StrCpy $Registered 1
    ${ElseIf} $1 == $INSTDIR
        SetShellVarContext current
        StrCpy $Registered 1
    ${Else}
        SetShellVarContext current
    ${EndIf}
    ${un.GetParameters} $0
    ClearErrors
    ${un.GetOptions} $0 "/WAITED" $1
    ${If} ${Errors}
        StrCpy $Waited 0
    ${Else}
        StrCpy $Waited 1
    ${EndIf}
FunctionEnd

Section "Uninstall"
    StrCpy $R0 $INSTDIR
    StrCpy $R1 ""
    Call un.CloseRunning

    Delete /REBOOTOK "$SMPROGRAMS\${NAME}.lnk"
    Delete /REBOOTOK "$DESKTOP\${NAME}.lnk"
    ; Files still in use are removed when Windows next starts.
    !include "${LISTS}/uninstall_files.nsh"
    Delete /REBOOTOK "$INSTDIR\uninst.exe"
    ; Run by uninstall.exe, which waits: it removes its own file and the folder after this.
    ${If} $Waited == 0
        Delete /REBOOTOK "$INSTDIR\uninstall.exe"
        RMDir /REBOOTOK "$INSTDIR"
    ${EndIf}
    ${If} $Registered == 1
        DeleteRegKey SHCTX "${UNINSTALL_KEY}"
    ${EndIf}
    ${If} ${RebootFlag}
        DetailPrint "Nogle filer var i brug. De fjernes, når computeren genstartes."
        ; Not all is removed yet: a script is told so (ERROR_SUCCESS_REBOOT_REQUIRED).
        SetErrorLevel 3010
    ${EndIf}
SectionEnd

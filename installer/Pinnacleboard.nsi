; The Pinnacleboard installer. Built by the "installer" target of the
; Windows build, which passes:
;   PNB_VERSION     the project version, "1.2.3"
;   PNB_EXE         the built Pinnacleboard.exe
;   PNB_SOURCE_DIR  the source tree (LICENSE, the icon)
;   PNB_FILES_NSH   the generated list of the language files
;   PNB_OUTFILE     the setup program to write
;
; By default it installs for the current user, without administrator rights,
; into %LOCALAPPDATA%\Programs\Pinnacleboard with its entries under HKCU. Run
; elevated, it offers an install for all users into Program Files (HKLM
; entries, the all-users Start menu); /AllUsers picks that on the command
; line. /S installs silently, /D=FOLDER picks the folder.
Unicode true
Target amd64-unicode
ManifestDPIAware true
RequestExecutionLevel user
SetCompressor /SOLID lzma

!include MUI2.nsh
!include LogicLib.nsh
!include Sections.nsh
!include FileFunc.nsh
!include nsDialogs.nsh
!include WinMessages.nsh
!include /CHARSET=UTF8 "${PNB_FILES_NSH}"

!define PRODUCT "Pinnacleboard"
!define PUBLISHER "Vexa"
!define EXE "Pinnacleboard.exe"
!define UNINSTALLER "Uninstall.exe"
!define UNINST_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${PRODUCT}"
!define RUN_KEY "Software\Microsoft\Windows\CurrentVersion\Run"
!define RUN_VALUE "PnbNotes"
!define SETTINGS_KEY "Software\Vexa\PnbNotes"
; The tray menu's Quit command: the program writes its notes and ends.
!define CMD_QUIT 104

Name "${PRODUCT}"
OutFile "${PNB_OUTFILE}"
BrandingText "${PRODUCT} ${PNB_VERSION}"
; Set in .onInit, unless /D= gave the folder.
InstallDir ""

VIProductVersion "${PNB_VERSION}.0"
VIFileVersion "${PNB_VERSION}.0"
VIAddVersionKey /LANG=0 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=0 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=0 "FileDescription" "${PRODUCT} setup"
VIAddVersionKey /LANG=0 "FileVersion" "${PNB_VERSION}"
VIAddVersionKey /LANG=0 "ProductVersion" "${PNB_VERSION}"
VIAddVersionKey /LANG=0 "LegalCopyright" "MIT licence"

!define MUI_ICON "${PNB_SOURCE_DIR}\resources\Pinnacleboard.ico"
!define MUI_UNICON "${PNB_SOURCE_DIR}\resources\Pinnacleboard.ico"
!define MUI_ABORTWARNING
!define MUI_COMPONENTSPAGE_NODESC
!define MUI_WELCOMEPAGE_TEXT "$(WelcomeText)"

Var AllUsers     ; 1 for an install for every user of the machine
Var CanAllUsers  ; 1 when running with administrator rights
Var DirGiven     ; 1 when /D= chose the folder
Var ModeRadioUser
Var ModeRadioAll

!insertmacro MUI_PAGE_WELCOME
Page custom ModePageShow ModePageLeave
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH

!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_COMPONENTS
!insertmacro MUI_UNPAGE_INSTFILES

!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "French"

LangString WelcomeText ${LANG_ENGLISH} "Setup will install ${PRODUCT} ${PNB_VERSION}, the reminder notes of the tray.$\r$\n$\r$\nIf ${PRODUCT} is running, Setup quits it first: your notes are written, and they and your settings are kept.$\r$\n$\r$\nClick Next to continue."
LangString WelcomeText ${LANG_FRENCH} "L'assistant va installer ${PRODUCT} ${PNB_VERSION}, les notes de rappel de la zone de notification.$\r$\n$\r$\nSi ${PRODUCT} est lancé, l'assistant le quitte d'abord : vos notes sont enregistrées, et elles restent, comme vos réglages.$\r$\n$\r$\nCliquez sur Suivant pour continuer."
LangString ModeTitle ${LANG_ENGLISH} "Who is it for?"
LangString ModeTitle ${LANG_FRENCH} "Pour qui ?"
LangString ModeSubtitle ${LANG_ENGLISH} "Install ${PRODUCT} for you alone or for everyone on this computer."
LangString ModeSubtitle ${LANG_FRENCH} "Installer ${PRODUCT} pour vous seul ou pour tous les utilisateurs de cet ordinateur."
LangString ModeUser ${LANG_ENGLISH} "Just for me (no administrator rights needed)"
LangString ModeUser ${LANG_FRENCH} "Pour moi seulement (sans droits d'administrateur)"
LangString ModeAll ${LANG_ENGLISH} "For everyone on this computer (in Program Files)"
LangString ModeAll ${LANG_FRENCH} "Pour tous les utilisateurs (dans Program Files)"
LangString ModeNote ${LANG_ENGLISH} "Notes and settings stay each user's own either way."
LangString ModeNote ${LANG_FRENCH} "Dans les deux cas, notes et réglages restent propres à chaque utilisateur."
LangString NeedAdmin ${LANG_ENGLISH} "Removing ${PRODUCT} for every user needs administrator rights."
LangString NeedAdmin ${LANG_FRENCH} "Désinstaller ${PRODUCT} pour tous les utilisateurs demande les droits d'administrateur."
LangString StillRunning ${LANG_ENGLISH} "${PRODUCT} is still running. Quit it from its tray menu, then press Retry."
LangString StillRunning ${LANG_FRENCH} "${PRODUCT} est encore lancé. Quittez-le par son menu de la zone de notification, puis cliquez sur Réessayer."

; --- Ending a running copy ---------------------------------------------------

; Ends the running program if its exe is the one in $INSTDIR: the Quit
; command writes its notes before it ends, as when the user quits it.
!macro EndRunningProgram un
Function ${un}EndRunningProgram
  Push $0
  Push $1
  Push $2
  Push $3
  FindWindow $0 "TForm1" " ${PRODUCT}."
  ${If} $0 P<> 0
    System::Call 'user32::GetWindowThreadProcessId(p r0, *i .r1)'
    ; SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION
    System::Call 'kernel32::OpenProcess(i 0x101000, i 0, i r1) p .r2'
    StrCpy $3 ""
    ${If} $2 P<> 0
      System::Call 'kernel32::QueryFullProcessImageNameW(p r2, i 0, w .r3, *i ${NSIS_MAX_STRLEN})'
    ${EndIf}
    ; Another copy of the program (a portable one elsewhere) is left alone;
    ; one whose exe cannot be told is taken to be ours.
    ${If} $3 == ""
    ${OrIf} $3 == "$INSTDIR\${EXE}"
      DetailPrint "Ending the running ${PRODUCT}"
      SendMessage $0 ${WM_COMMAND} ${CMD_QUIT} 0 /TIMEOUT=5000
      ${If} $2 P<> 0
        System::Call 'kernel32::WaitForSingleObject(p r2, i 30000)'
      ${Else}
        ; No handle to wait on: wait for its window to go.
        StrCpy $1 0
        ${DoWhile} $1 < 300
          System::Call 'user32::IsWindow(p r0) i .r3'
          ${If} $3 = 0
            ${Break}
          ${EndIf}
          Sleep 100
          IntOp $1 $1 + 1
        ${Loop}
      ${EndIf}
    ${EndIf}
    ${If} $2 P<> 0
      System::Call 'kernel32::CloseHandle(p r2)'
    ${EndIf}
  ${EndIf}
  Pop $3
  Pop $2
  Pop $1
  Pop $0
FunctionEnd
!macroend
!insertmacro EndRunningProgram ""
!insertmacro EndRunningProgram "un."

; --- Install mode --------------------------------------------------------------

; Sets the shell folders and registry root of the mode, and the folder
; unless /D= gave one: an earlier install's, else the mode's usual one.
Function ApplyMode
  ${If} $AllUsers = 1
    SetShellVarContext all
    ReadRegStr $0 HKLM "${UNINST_KEY}" "InstallLocation"
    ${If} $0 == ""
      StrCpy $0 "$PROGRAMFILES64\${PRODUCT}"
    ${EndIf}
  ${Else}
    SetShellVarContext current
    ReadRegStr $0 HKCU "${UNINST_KEY}" "InstallLocation"
    ${If} $0 == ""
      StrCpy $0 "$LOCALAPPDATA\Programs\${PRODUCT}"
    ${EndIf}
  ${EndIf}
  ${If} $DirGiven = 0
    StrCpy $INSTDIR $0
  ${EndIf}
FunctionEnd

Function .onInit
  StrCpy $DirGiven 0
  ${If} $INSTDIR != ""
    StrCpy $DirGiven 1
  ${EndIf}
  StrCpy $CanAllUsers 0
  UserInfo::GetAccountType
  Pop $0
  ${If} $0 == "Admin"
    StrCpy $CanAllUsers 1
  ${EndIf}
  StrCpy $AllUsers 0
  ${GetParameters} $1
  ClearErrors
  ${GetOptions} $1 "/AllUsers" $2
  ${IfNot} ${Errors}
  ${AndIf} $CanAllUsers = 1
    StrCpy $AllUsers 1
  ${EndIf}
  Call ApplyMode
FunctionEnd

Function ModePageShow
  ${If} $CanAllUsers = 0
    Abort  ; without administrator rights only the user's own install is possible
  ${EndIf}
  !insertmacro MUI_HEADER_TEXT "$(ModeTitle)" "$(ModeSubtitle)"
  nsDialogs::Create 1018
  Pop $0
  ${NSD_CreateRadioButton} 0 10u 100% 12u "$(ModeUser)"
  Pop $ModeRadioUser
  ${NSD_CreateRadioButton} 0 28u 100% 12u "$(ModeAll)"
  Pop $ModeRadioAll
  ${NSD_CreateLabel} 0 56u 100% 24u "$(ModeNote)"
  Pop $0
  ${If} $AllUsers = 1
    ${NSD_Check} $ModeRadioAll
  ${Else}
    ${NSD_Check} $ModeRadioUser
  ${EndIf}
  nsDialogs::Show
FunctionEnd

Function ModePageLeave
  ${NSD_GetState} $ModeRadioAll $0
  ${If} $0 = ${BST_CHECKED}
    StrCpy $AllUsers 1
  ${Else}
    StrCpy $AllUsers 0
  ${EndIf}
  Call ApplyMode
FunctionEnd

; --- Sections --------------------------------------------------------------------

LangString SecProgramName ${LANG_ENGLISH} "${PRODUCT} (program, languages, Start-menu link)"
LangString SecProgramName ${LANG_FRENCH} "${PRODUCT} (programme, langues, raccourci du menu Démarrer)"
LangString SecRunName ${LANG_ENGLISH} "Start at logon"
LangString SecRunName ${LANG_FRENCH} "Lancer à l'ouverture de session"

Section "$(SecProgramName)" SecProgram
  SectionIn RO
  Call EndRunningProgram
  SetOutPath "$INSTDIR"
  SetOverwrite on
  File "${PNB_EXE}"
  File "${PNB_SOURCE_DIR}\LICENSE"
  !insertmacro PnbInstallLanguageFiles
  WriteUninstaller "$INSTDIR\${UNINSTALLER}"

  CreateShortCut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\${EXE}" "" "$INSTDIR\${EXE}" 0

  StrCpy $1 ""
  ${If} $AllUsers = 1
    StrCpy $1 " /AllUsers"
  ${EndIf}
  WriteRegStr SHCTX "${UNINST_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr SHCTX "${UNINST_KEY}" "DisplayVersion" "${PNB_VERSION}"
  WriteRegStr SHCTX "${UNINST_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr SHCTX "${UNINST_KEY}" "DisplayIcon" "$INSTDIR\${EXE},0"
  WriteRegStr SHCTX "${UNINST_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr SHCTX "${UNINST_KEY}" "UninstallString" '"$INSTDIR\${UNINSTALLER}"$1'
  WriteRegStr SHCTX "${UNINST_KEY}" "QuietUninstallString" '"$INSTDIR\${UNINSTALLER}"$1 /S'
  WriteRegDWORD SHCTX "${UNINST_KEY}" "NoModify" 1
  WriteRegDWORD SHCTX "${UNINST_KEY}" "NoRepair" 1
SectionEnd

; The same Run value the program writes when autostart is turned on.
Section "$(SecRunName)" SecRun
  WriteRegStr SHCTX "${RUN_KEY}" "${RUN_VALUE}" '"$INSTDIR\${EXE}" SHOWPUBLIC'
SectionEnd

Section "-Finish"
  ; Unticked on a reinstall: the program no longer starts at logon.
  ${IfNot} ${SectionIsSelected} ${SecRun}
    DeleteRegValue SHCTX "${RUN_KEY}" "${RUN_VALUE}"
  ${EndIf}
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD SHCTX "${UNINST_KEY}" "EstimatedSize" "$0"
SectionEnd

; --- Uninstaller -----------------------------------------------------------------

LangString UnSecProgramName ${LANG_ENGLISH} "${PRODUCT}"
LangString UnSecProgramName ${LANG_FRENCH} "${PRODUCT}"
LangString UnSecNotesName ${LANG_ENGLISH} "Also remove my notes and settings"
LangString UnSecNotesName ${LANG_FRENCH} "Supprimer aussi mes notes et mes réglages"

Function un.onInit
  StrCpy $AllUsers 0
  ${GetParameters} $1
  ClearErrors
  ${GetOptions} $1 "/AllUsers" $2
  ${IfNot} ${Errors}
    StrCpy $AllUsers 1
    UserInfo::GetAccountType
    Pop $0
    ${If} $0 != "Admin"
      MessageBox MB_ICONSTOP "$(NeedAdmin)" /SD IDOK
      SetErrorLevel 5  ; ERROR_ACCESS_DENIED
      Quit
    ${EndIf}
    SetShellVarContext all
  ${Else}
    SetShellVarContext current
  ${EndIf}
FunctionEnd

Section "un.$(UnSecProgramName)" UnSecProgram
  SectionIn RO
  Call un.EndRunningProgram
  ; The exe stays locked while a copy runs that the Quit could not end.
  ${DoWhile} ${FileExists} "$INSTDIR\${EXE}"
    ClearErrors
    Delete "$INSTDIR\${EXE}"
    ${IfNot} ${Errors}
      ${Break}
    ${EndIf}
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "$(StillRunning)" /SD IDCANCEL IDRETRY retry_delete
    Abort
    retry_delete:
  ${Loop}
  Delete "$INSTDIR\LICENSE"
  !insertmacro PnbRemoveLanguageFiles
  Delete "$SMPROGRAMS\${PRODUCT}.lnk"
  ; Written here by the installer, or by the program when autostart was
  ; turned on: either way it would start a program that is gone.
  DeleteRegValue SHCTX "${RUN_KEY}" "${RUN_VALUE}"
  ${If} $AllUsers = 0
    DeleteRegValue HKCU "${RUN_KEY}" "${RUN_VALUE}"
  ${EndIf}
  DeleteRegKey SHCTX "${UNINST_KEY}"
  Delete "$INSTDIR\${UNINSTALLER}"
SectionEnd

; Off by default, and never run by /S: the notes stay unless asked.
Section /o "un.$(UnSecNotesName)" UnSecNotes
  ; Beside the exe when its folder could be written...
  Delete "$INSTDIR\PnbNotes.dat"
  Delete "$INSTDIR\PnbNotes.dat.*"
  ; ...else in the user's own application data; settings are the user's.
  SetShellVarContext current
  RMDir /r "$APPDATA\Vexa\Pinnacleboard"
  RMDir "$APPDATA\Vexa"
  DeleteRegKey HKCU "${SETTINGS_KEY}"
  DeleteRegKey /ifempty HKCU "Software\Vexa"
  ${If} $AllUsers = 1
    SetShellVarContext all
  ${EndIf}
SectionEnd

Section "-un.Folder"
  ; Left in place while it still holds the user's notes.
  RMDir "$INSTDIR"
SectionEnd

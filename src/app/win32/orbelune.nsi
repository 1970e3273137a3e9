; The Windows installer of Orbelune (built by cmake/OrbeluneWindowsDownloads.cmake):
;   makensis -DVERSION=1.0.0 -DMAKER=... -DHOMEPAGE=... -DDOWNLOAD=folder
;            -DICON=orbelune.ico -DOUTFILE=setup.exe orbelune.nsi
; DOWNLOAD holds orbelune.scr and orbelune.hlp as they are shipped.
;
; It puts orbelune.scr and its help page into the system folder, the one
; place where the system's screen-saver list looks for screen savers (a
; 64-bit installer, so that this is the 64-bit System32), offers to make it
; the user's screen saver, and leaves an uninstaller in the program folder,
; listed among the system's programs. The uninstaller takes away every file
; and setting the installer made and gives back the screen saver it replaced;
; the user's own settings (orbelune.ini) stay unless the user asks, in its
; page or with /REMOVESETTINGS.

Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
ManifestDPIAware true
RequestExecutionLevel admin

!include MUI2.nsh
!include LogicLib.nsh
!include WinVer.nsh
!include FileFunc.nsh

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Orbelune"
!define DESKTOP_KEY "Control Panel\Desktop"
!define SPI_SETSCREENSAVEACTIVE 17
; SPIF_UPDATEINIFILE | SPIF_SENDCHANGE: stored for the user and told to every program.
!define SPIF_STORE_AND_TELL 3

Name "Orbelune"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\Orbelune"
BrandingText "Orbelune ${VERSION}"
ShowInstDetails show
ShowUninstDetails show

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=1033 "ProductName" "Orbelune"
VIAddVersionKey /LANG=1033 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "FileDescription" "Orbelune screen saver setup"
VIAddVersionKey /LANG=1033 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "CompanyName" "${MAKER}"
VIAddVersionKey /LANG=1033 "LegalCopyright" "(c) 2026 ${MAKER}"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_COMPONENTSPAGE_NODESC
!define MUI_WELCOMEPAGE_TEXT "This installs the Orbelune screen saver ${VERSION} for every user \
  of this computer: copies of your message fly out of the middle of the screen towards you, \
  through a field of stars.$\r$\n$\r$\nOrbelune needs Windows 8 or later.$\r$\n$\r$\n$_CLICK"
!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_TEXT "Open the screen-saver settings"
!define MUI_FINISHPAGE_RUN_FUNCTION OpenScreenSaverSettings

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_COMPONENTS
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

Function .onInit
  ${IfNot} ${AtLeastWin8}
    MessageBox MB_OK|MB_ICONSTOP "Orbelune needs Windows 8 or later." /SD IDOK
    SetErrorLevel 1
    Quit
  ${EndIf}
FunctionEnd

Function OpenScreenSaverSettings
  Exec '"$SYSDIR\control.exe" desk.cpl,,@screensaver'
FunctionEnd

Section "Orbelune screen saver" SecProgram
  SectionIn RO
  SetOutPath "$SYSDIR"
  File "${DOWNLOAD}\orbelune.scr"
  File "${DOWNLOAD}\orbelune.hlp"
  SetOutPath "$INSTDIR"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "Orbelune screen saver"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$SYSDIR\orbelune.scr,0"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${MAKER}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "URLInfoAbout" "${HOMEPAGE}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
  ${GetSize} "$SYSDIR" "/M=orbelune.* /S=0K /G=0" $0 $1 $2
  ${GetSize} "$INSTDIR" "/S=0K /G=0" $3 $1 $2
  IntOp $0 $0 + $3
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

; The screen saver it replaces is kept, so that the uninstaller can give it
; back; installing again over Orbelune keeps what was there first.
Section "Make Orbelune my screen saver" SecCurrent
  ClearErrors
  ReadRegStr $0 HKCU "${DESKTOP_KEY}" "SCRNSAVE.EXE"
  ${If} $0 != "$SYSDIR\orbelune.scr"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "PreviousScreenSaver" $0
    ; The user's stored switch, as the system keeps it ("0" or "1"), or
    ; that there was none: the uninstaller gives back exactly that.
    ClearErrors
    ReadRegStr $1 HKCU "${DESKTOP_KEY}" "ScreenSaveActive"
    ${If} ${Errors}
      DeleteRegValue HKLM "${UNINSTALL_KEY}" "PreviousScreenSaveActive"
      WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoPreviousScreenSaveActive" 1
    ${Else}
      WriteRegStr HKLM "${UNINSTALL_KEY}" "PreviousScreenSaveActive" $1
      DeleteRegValue HKLM "${UNINSTALL_KEY}" "NoPreviousScreenSaveActive"
    ${EndIf}
  ${EndIf}
  WriteRegStr HKCU "${DESKTOP_KEY}" "SCRNSAVE.EXE" "$SYSDIR\orbelune.scr"
  System::Call 'user32::SystemParametersInfoW(i ${SPI_SETSCREENSAVEACTIVE}, i 1, p 0, i ${SPIF_STORE_AND_TELL})'
SectionEnd

; Only while Orbelune is still the user's screen saver: one chosen since then
; stays.
Function un.GiveBackScreenSaver
  ReadRegStr $0 HKCU "${DESKTOP_KEY}" "SCRNSAVE.EXE"
  ${If} $0 != "$SYSDIR\orbelune.scr"
    Return
  ${EndIf}
  ReadRegStr $0 HKLM "${UNINSTALL_KEY}" "PreviousScreenSaver"
  ${If} $0 != ""
  ${AndIf} ${FileExists} $0
    WriteRegStr HKCU "${DESKTOP_KEY}" "SCRNSAVE.EXE" $0
  ${Else}
    DeleteRegValue HKCU "${DESKTOP_KEY}" "SCRNSAVE.EXE"
  ${EndIf}
  ClearErrors
  ReadRegStr $1 HKLM "${UNINSTALL_KEY}" "PreviousScreenSaveActive"
  ${IfNot} ${Errors}
    IntOp $1 $1 + 0
    System::Call 'user32::SystemParametersInfoW(i ${SPI_SETSCREENSAVEACTIVE}, i r1, p 0, i ${SPIF_STORE_AND_TELL})'
    ; The stored switch as it was, whatever the call kept (under Wine it
    ; follows the X server's own screen saver).
    WriteRegStr HKCU "${DESKTOP_KEY}" "ScreenSaveActive" $1
  ${EndIf}
  ClearErrors
  ReadRegDWORD $1 HKLM "${UNINSTALL_KEY}" "NoPreviousScreenSaveActive"
  ${IfNot} ${Errors}
  ${AndIf} $1 == 1
    DeleteRegValue HKCU "${DESKTOP_KEY}" "ScreenSaveActive"
  ${EndIf}
FunctionEnd

Section "un.Orbelune screen saver" UnSecProgram
  SectionIn RO
  Call un.GiveBackScreenSaver
  ; A screen saver that runs right now goes at the next restart.
  Delete /REBOOTOK "$SYSDIR\orbelune.scr"
  Delete /REBOOTOK "$SYSDIR\orbelune.hlp"
  ; The copy of the help page that the program shows in the browser.
  SetShellVarContext current
  Delete "$TEMP\Orbelune\orbelune-help.html"
  RMDir "$TEMP\Orbelune"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
SectionEnd

Section /o "un.My Orbelune settings (orbelune.ini)" UnSecSettings
  SetShellVarContext current
  Delete "$APPDATA\Orbelune\orbelune.ini"
  RMDir "$APPDATA\Orbelune"
SectionEnd

; After the sections: it names one of them.
Function un.onInit
  ${GetParameters} $0
  ClearErrors
  ${GetOptions} $0 "/REMOVESETTINGS" $1
  ${IfNot} ${Errors}
    SectionSetFlags ${UnSecSettings} ${SF_SELECTED}
  ${EndIf}
FunctionEnd

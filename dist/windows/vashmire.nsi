; The installer: the game's folder under Program Files, a Start-menu entry, an uninstaller that
; Windows lists, and /S for a silent install (/D=<folder> to choose the folder).
; makensis -DVERSION=<x.y.z> -DJEU=<the game's folder> -DICONE=<.ico> -DFICHIERS=<fichiers.nsh>
;          -DSORTIE=<setup.exe> vashmire.nsi
; A 64-bit installer, like the game: it runs where the game runs, and under a Wine that has no
; 32-bit side.
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel admin

!include "MUI2.nsh"

!define CLE_DESINSTALLATION "Software\Microsoft\Windows\CurrentVersion\Uninstall\Vashmire"

Name "Vashmire ${VERSION}"
OutFile "${SORTIE}"
InstallDir "$PROGRAMFILES64\Vashmire"
InstallDirRegKey HKLM "Software\Vashmire" "InstallDir"
BrandingText "Vashmire ${VERSION}"
VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=1036 "ProductName" "Vashmire"
VIAddVersionKey /LANG=1036 "FileDescription" "Installation de Vashmire"
VIAddVersionKey /LANG=1036 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1036 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1036 "LegalCopyright" "Vashmire"

!define MUI_ICON "${ICONE}"
!define MUI_UNICON "${ICONE}"
!define MUI_FINISHPAGE_RUN "$INSTDIR\vashmire.exe"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "French"

Function .onInit
  SetRegView 64
FunctionEnd

Function un.onInit
  SetRegView 64
FunctionEnd

Section "Vashmire"
  SetOutPath "$INSTDIR"
  File /r "${JEU}\*.*"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  WriteRegStr HKLM "Software\Vashmire" "InstallDir" "$INSTDIR"

  ; The Start menu of every user, as for any program installed under Program Files.
  SetShellVarContext all
  CreateDirectory "$SMPROGRAMS\Vashmire"
  CreateShortcut "$SMPROGRAMS\Vashmire\Vashmire.lnk" "$INSTDIR\vashmire.exe"
  CreateShortcut "$SMPROGRAMS\Vashmire\Désinstaller Vashmire.lnk" "$INSTDIR\uninstall.exe"

  WriteRegStr HKLM "${CLE_DESINSTALLATION}" "DisplayName" "Vashmire"
  WriteRegStr HKLM "${CLE_DESINSTALLATION}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${CLE_DESINSTALLATION}" "Publisher" "Vashmire"
  WriteRegStr HKLM "${CLE_DESINSTALLATION}" "DisplayIcon" "$INSTDIR\vashmire.exe"
  WriteRegStr HKLM "${CLE_DESINSTALLATION}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${CLE_DESINSTALLATION}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKLM "${CLE_DESINSTALLATION}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKLM "${CLE_DESINSTALLATION}" "NoModify" 1
  WriteRegDWORD HKLM "${CLE_DESINSTALLATION}" "NoRepair" 1
SectionEnd

; Removes what was installed, file by file: saves kept beside the program stay.
Section "Uninstall"
  SetShellVarContext all
  RMDir /r "$SMPROGRAMS\Vashmire"
  !include "${FICHIERS}"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKLM "${CLE_DESINSTALLATION}"
  DeleteRegKey HKLM "Software\Vashmire"
SectionEnd

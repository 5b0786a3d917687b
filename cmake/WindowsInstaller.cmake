# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows installer (CPack's NSIS generator), made on a Windows build machine with
# `cpack -G NSIS` after `cmake --install`. It installs the programs with the DLLs they link
# (see cmake/Packaging.cmake), and:
#  - writes the machine-wide defaults that the program reads under the user's own values
#    (HKEY_LOCAL_MACHINE\Software\Norvane\Ambrel Q7): automatic port scan on, range
#    checking on, the configuration and backup folders in the public documents;
#  - puts "Ambrel Q7 Diagnostic" and its demo into the Start menu;
#  - offers the workbench for .cfg files without taking the extension from other programs
#    (a ProgID listed under .cfg's OpenWithProgids; the default is only set when .cfg has
#    none);
#  - removes its own keys again when uninstalled, leaving the user's settings alone.
# Kept in its own file so that a test can read the generated configuration on any system.

set(AMBREL_REGISTRY_KEY "Software\\\\Norvane\\\\Ambrel Q7")
set(AMBREL_PROGID "AmbrelQ7.Configuration")

set(CPACK_NSIS_PACKAGE_NAME "Ambrel Q7 Diagnostic")
set(CPACK_NSIS_DISPLAY_NAME "Ambrel Q7 Diagnostic ${AMBREL_VERSION_TEXT}")
set(CPACK_PACKAGE_INSTALL_DIRECTORY "Ambrel Q7")
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY "Ambrel Q7")
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
set(CPACK_NSIS_MUI_ICON "${PROJECT_SOURCE_DIR}/packaging/windows/ambrel-q7.ico")
set(CPACK_NSIS_MUI_UNIICON "${PROJECT_SOURCE_DIR}/packaging/windows/ambrel-q7.ico")
set(CPACK_NSIS_INSTALLED_ICON_NAME "bin\\\\ambrel-q7.exe")
set(CPACK_RESOURCE_FILE_LICENSE "${PROJECT_SOURCE_DIR}/LICENSE")
# Start menu: the workbench (CPACK_PACKAGE_EXECUTABLES) and its demo.
set(CPACK_PACKAGE_EXECUTABLES "ambrel-q7;Ambrel Q7 Diagnostic")
set(CPACK_NSIS_CREATE_ICONS_EXTRA
    "CreateShortCut '$SMPROGRAMS\\\\$STARTMENU_FOLDER\\\\Ambrel Q7 Demo (simulated ECU).lnk' '$INSTDIR\\\\bin\\\\ambrel-q7.exe' '--demo'")
set(CPACK_NSIS_DELETE_ICONS_EXTRA
    "Delete '$SMPROGRAMS\\\\$START_MENU\\\\Ambrel Q7 Demo (simulated ECU).lnk'")

set(CPACK_NSIS_EXTRA_INSTALL_COMMANDS "
  SetRegView 64
  WriteRegDWORD HKLM '${AMBREL_REGISTRY_KEY}' 'COM_Autoscan' 1
  WriteRegDWORD HKLM '${AMBREL_REGISTRY_KEY}' 'CheckRange' 1
  WriteRegStr HKLM '${AMBREL_REGISTRY_KEY}' 'ConfigFolder' '$DOCUMENTS\\\\Ambrel Q7\\\\Configurations'
  WriteRegStr HKLM '${AMBREL_REGISTRY_KEY}' 'BackupFolder' '$DOCUMENTS\\\\Ambrel Q7\\\\Backups'
  WriteRegStr HKLM '${AMBREL_REGISTRY_KEY}' 'InstallFolder' '$INSTDIR'
  WriteRegStr HKCR '${AMBREL_PROGID}' '' 'Gas-injection ECU configuration'
  WriteRegStr HKCR '${AMBREL_PROGID}\\\\DefaultIcon' '' '$INSTDIR\\\\bin\\\\ambrel-q7.exe,0'
  WriteRegStr HKCR '${AMBREL_PROGID}\\\\shell\\\\open\\\\command' '' '\\\"$INSTDIR\\\\bin\\\\ambrel-q7.exe\\\" \\\"%1\\\"'
  WriteRegStr HKCR '.cfg\\\\OpenWithProgids' '${AMBREL_PROGID}' ''
  ReadRegStr $0 HKCR '.cfg' ''
  StrCmp $0 '' 0 +2
  WriteRegStr HKCR '.cfg' '' '${AMBREL_PROGID}'
")
set(CPACK_NSIS_EXTRA_UNINSTALL_COMMANDS "
  SetRegView 64
  DeleteRegKey HKLM '${AMBREL_REGISTRY_KEY}'
  DeleteRegKey HKCR '${AMBREL_PROGID}'
  DeleteRegValue HKCR '.cfg\\\\OpenWithProgids' '${AMBREL_PROGID}'
  ReadRegStr $0 HKCR '.cfg' ''
  StrCmp $0 '${AMBREL_PROGID}' 0 +2
  DeleteRegValue HKCR '.cfg' ''
")

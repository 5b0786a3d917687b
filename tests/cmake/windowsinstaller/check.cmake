# SPDX-License-Identifier: GPL-3.0-or-later
# Reads the Windows installer's configuration as CPack gets it and checks what the
# installer must do: the machine-wide defaults, the Start-menu entries, the .cfg
# association, and their removal on uninstall.
set(PROJECT_SOURCE_DIR "${SOURCE_DIR}")
set(AMBREL_VERSION_TEXT "9.9.99")
include(${SOURCE_DIR}/cmake/WindowsInstaller.cmake)

function(expect variable text)
  string(FIND "${${variable}}" "${text}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${variable} lacks: ${text}\n${variable} = ${${variable}}")
  endif()
endfunction()

expect(CPACK_NSIS_EXTRA_INSTALL_COMMANDS "WriteRegDWORD HKLM 'Software\\\\Norvane\\\\Ambrel Q7' 'COM_Autoscan' 1")
expect(CPACK_NSIS_EXTRA_INSTALL_COMMANDS "WriteRegDWORD HKLM 'Software\\\\Norvane\\\\Ambrel Q7' 'CheckRange' 1")
expect(CPACK_NSIS_EXTRA_INSTALL_COMMANDS "'BackupFolder'")
expect(CPACK_NSIS_EXTRA_INSTALL_COMMANDS "'ConfigFolder'")
expect(CPACK_NSIS_EXTRA_INSTALL_COMMANDS "WriteRegStr HKCR '.cfg\\\\OpenWithProgids' 'AmbrelQ7.Configuration' ''")
expect(CPACK_NSIS_EXTRA_INSTALL_COMMANDS "ambrel-q7.exe\\\" \\\"%1\\\"")
expect(CPACK_NSIS_EXTRA_UNINSTALL_COMMANDS "DeleteRegKey HKCR 'AmbrelQ7.Configuration'")
expect(CPACK_NSIS_EXTRA_UNINSTALL_COMMANDS "DeleteRegValue HKCR '.cfg\\\\OpenWithProgids' 'AmbrelQ7.Configuration'")
expect(CPACK_PACKAGE_EXECUTABLES "ambrel-q7;Ambrel Q7 Diagnostic")
expect(CPACK_NSIS_CREATE_ICONS_EXTRA "ambrel-q7.exe' '--demo'")
expect(CPACK_NSIS_DELETE_ICONS_EXTRA "Demo (simulated ECU).lnk")
foreach(file IN ITEMS CPACK_NSIS_MUI_ICON CPACK_RESOURCE_FILE_LICENSE)
  if(NOT EXISTS "${${file}}")
    message(FATAL_ERROR "${file} names a missing file: ${${file}}")
  endif()
endforeach()
message(STATUS "the Windows installer's configuration is complete")

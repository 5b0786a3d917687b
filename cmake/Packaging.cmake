# SPDX-License-Identifier: GPL-3.0-or-later
# Where `cmake --install` puts the workbench (the usual places of a Linux desktop program,
# or a folder of its own on Windows), and the Debian package CPack builds from it.
include(GNUInstallDirs)

install(TARGETS ambrel-q7 ambrel-q7-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(TARGET ambrel-ecu-sim)
  install(TARGETS ambrel-ecu-sim RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
# The language modules go where the program looks for them: share/ambrel-q7/translations
# beside the program's bin folder.
install(FILES ${AMBREL_QM_FILES} DESTINATION ${CMAKE_INSTALL_DATADIR}/ambrel-q7/translations)
# The installed README shows no pictures (the screenshots stay in the source tree): each
# image link becomes its caption, so that no link points at a missing file.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS README.md)
file(READ README.md AMBREL_README)
string(REGEX REPLACE "!\\[([^]]*)\\]\\([^)]*\\)" "(Screenshot: \\1)" AMBREL_README "${AMBREL_README}")
file(WRITE ${CMAKE_BINARY_DIR}/packaging/README.md "${AMBREL_README}")
install(FILES ${CMAKE_BINARY_DIR}/packaging/README.md DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/ambrel-q7)
if(UNIX AND NOT APPLE)
  install(FILES packaging/ambrel-q7.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES packaging/ambrel-q7.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
  install(FILES packaging/ambrel-q7.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  install(FILES packaging/ambrel-q7-mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
          RENAME ambrel-q7.xml)
  install(FILES packaging/70-ambrel-q7-cable.rules DESTINATION lib/udev/rules.d)
  install(FILES packaging/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/ambrel-q7)
  install(FILES packaging/completion/ambrel-q7-cli.bash DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions
          RENAME ambrel-q7-cli)
  install(FILES packaging/completion/_ambrel-q7-cli DESTINATION ${CMAKE_INSTALL_DATADIR}/zsh/vendor-completions)

  # Debian's changelog and manual pages are compressed with gzip -9n (no name, no time),
  # so that the package is reproducible.
  find_program(AMBREL_GZIP gzip)
  find_program(AMBREL_HELP2MAN help2man)
  set(AMBREL_PACKAGE_DOCS)
  if(AMBREL_GZIP)
    add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/packaging/changelog.gz
                       COMMAND ${AMBREL_GZIP} -9nc ${PROJECT_SOURCE_DIR}/packaging/changelog
                               > ${CMAKE_BINARY_DIR}/packaging/changelog.gz
                       DEPENDS ${PROJECT_SOURCE_DIR}/packaging/changelog VERBATIM)
    list(APPEND AMBREL_PACKAGE_DOCS ${CMAKE_BINARY_DIR}/packaging/changelog.gz)
    install(FILES ${CMAKE_BINARY_DIR}/packaging/changelog.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/ambrel-q7)
  endif()
  # The manual pages are made from each program's --help and --version.
  if(AMBREL_GZIP AND AMBREL_HELP2MAN)
    set(AMBREL_MAN_PROGRAMS
        "ambrel-q7|Workbench for the ECU of a sequential LPG/CNG gas-injection kit"
        "ambrel-q7-cli|Command-line workbench for the gas-injection ECU"
        "ambrel-ecu-sim|Simulated gas-injection ECU on a pseudo-terminal")
    foreach(entry IN LISTS AMBREL_MAN_PROGRAMS)
      string(REPLACE "|" ";" entry "${entry}")
      list(GET entry 0 program)
      list(GET entry 1 summary)
      if(NOT TARGET ${program})
        continue()
      endif()
      set(page ${CMAKE_BINARY_DIR}/packaging/${program}.1.gz)
      add_custom_command(OUTPUT ${page}
                         COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
                                 ${AMBREL_HELP2MAN} --no-info --section=1 --name=${summary}
                                 --output=${CMAKE_BINARY_DIR}/packaging/${program}.1 $<TARGET_FILE:${program}>
                         COMMAND ${AMBREL_GZIP} -9nf ${CMAKE_BINARY_DIR}/packaging/${program}.1
                         DEPENDS ${program} VERBATIM)
      list(APPEND AMBREL_PACKAGE_DOCS ${page})
      install(FILES ${page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
    endforeach()
  endif()
  add_custom_target(ambrel_package_docs ALL DEPENDS ${AMBREL_PACKAGE_DOCS})
endif()

# On Windows the programs' folder must hold every DLL they link (Qt, QCustomPlot, OpenSSL)
# and Qt's platform plug-in; what Windows itself brings is left out.
if(WIN32)
  set(AMBREL_DLL_FOLDERS)
  foreach(library Qt6::Core QCustomPlotQt6::QCustomPlotQt6)
    if(TARGET ${library})
      get_target_property(location ${library} IMPORTED_LOCATION_RELEASE)
      if(NOT location)
        get_target_property(location ${library} IMPORTED_LOCATION)
      endif()
      if(location)
        get_filename_component(folder "${location}" DIRECTORY)
        list(APPEND AMBREL_DLL_FOLDERS "${folder}")
      endif()
    endif()
  endforeach()
  install(TARGETS ambrel-q7 ambrel-q7-cli
          RUNTIME_DEPENDENCIES
            PRE_EXCLUDE_REGEXES "^api-ms-" "^ext-ms-"
            POST_EXCLUDE_REGEXES ".*[Ss][Yy][Ss][Tt][Ee][Mm]32/.*\\.dll$"
            DIRECTORIES ${AMBREL_DLL_FOLDERS}
          RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  if(TARGET Qt6::QWindowsIntegrationPlugin)
    install(FILES $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin> DESTINATION ${CMAKE_INSTALL_BINDIR}/platforms)
  endif()
endif()

set(CPACK_PACKAGE_NAME "ambrel-q7")
set(CPACK_PACKAGE_VENDOR "Norvane")
set(CPACK_PACKAGE_CONTACT "Norvane <support@norvane.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Workbench for the ECU of sequential LPG/CNG gas-injection kits")
# One string (a list of strings would be joined with ";"), lines of at most 80 characters.
set(CPACK_PACKAGE_DESCRIPTION "Reads and writes the ECU's configuration, shows the engine live, reads trouble
codes, drives actuators and flashes firmware over a serial line or the USB
interface cable. A simulated ECU is built in (ambrel-q7 --demo).")
set(CPACK_PACKAGE_VERSION ${AMBREL_VERSION_TEXT})
if(WIN32)
  set(CPACK_GENERATOR "NSIS")
  include(${PROJECT_SOURCE_DIR}/cmake/WindowsInstaller.cmake)
else()
  set(CPACK_GENERATOR "DEB")
endif()
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "electronics")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://norvane.invalid/ambrel-q7")
# Stripped programs in the package; their debug symbols go to the -dbgsym package.
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_DEBUGINFO_PACKAGE ON)
# Directories the package owns are 0755 whatever the builder's umask.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
# The run-time libraries (Qt 6, QCustomPlot, libcrypto) are found from the programs' links.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The platform plug-in for X11 and Wayland is loaded at run time, not linked.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
include(CPack)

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
install(FILES README.md DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/ambrel-q7)
if(UNIX AND NOT APPLE)
  install(FILES packaging/ambrel-q7.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES packaging/ambrel-q7.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
endif()

set(CPACK_PACKAGE_NAME "ambrel-q7")
set(CPACK_PACKAGE_VENDOR "Norvane")
set(CPACK_PACKAGE_CONTACT "Norvane <support@norvane.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Workbench for the ECU of sequential LPG/CNG gas-injection kits")
set(CPACK_PACKAGE_DESCRIPTION
    "Reads and writes the ECU's configuration, shows the engine live, reads trouble codes, "
    "drives actuators and flashes firmware over a serial line; a simulated ECU is built in "
    "(ambrel-q7 --demo).")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "electronics")
# The run-time libraries (Qt 6, QCustomPlot, libcrypto) are found from the programs' links.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The platform plug-in for X11 and Wayland is loaded at run time, not linked.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
include(CPack)

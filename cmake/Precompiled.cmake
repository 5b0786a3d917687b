# SPDX-License-Identifier: GPL-3.0-or-later
# Precompiled headers for the test build (AMBREL_PCH). Each unity batch and moc file of a
# window target parses Qt's widget headers (and a test target GoogleTest) again; its
# precompiled header parses them once. Measured on a cold build, it pays off only for the
# two targets with many window sources (the windows and their tests): for the others,
# building the header costs about what it saves. The headers are forced in first, so a
# source of such a target must not define a macro before its includes.

set(AMBREL_PCH_WIDGETS
  <algorithm> <functional> <memory> <optional>
  <QByteArray> <QCoreApplication> <QFile> <QList> <QLocale> <QObject> <QPointer> <QString>
  <QStringList> <QTimer>
  <QAction> <QApplication> <QCheckBox> <QComboBox> <QEvent> <QGridLayout> <QGroupBox>
  <QHBoxLayout> <QKeyEvent> <QLabel> <QLineEdit> <QPainter> <QPushButton> <QTableWidget>
  <QTabWidget> <QVBoxLayout> <QWidget>)

# ambrel_precompile_widgets(target [TESTS]): TESTS adds GoogleTest and QTemporaryDir.
function(ambrel_precompile_widgets target)
  if(NOT AMBREL_PCH)
    return()
  endif()
  set(headers ${AMBREL_PCH_WIDGETS})
  if("TESTS" IN_LIST ARGN)
    list(APPEND headers <QTemporaryDir> <gtest/gtest.h>)
  endif()
  target_precompile_headers(${target} PRIVATE ${headers})
  # The compiler cache takes a precompiled header only without its time stamp and with
  # these checks relaxed; without them every source of the target would miss the cache.
  if(AMBREL_CCACHE AND CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    target_compile_options(${target} PRIVATE -Xclang -fno-pch-timestamp)
    set_target_properties(${target} PROPERTIES CXX_COMPILER_LAUNCHER
      "${CMAKE_COMMAND};-E;env;CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime;${AMBREL_CCACHE}")
  endif()
endfunction()

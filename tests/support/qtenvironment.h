// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Qt application object of a test executable. It lives in a GoogleTest environment:
// a function-local static application crashes at exit. Settings go to a temporary
// folder so that tests never touch the user's own.

#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace ambrel::test {

template <class TApp = QCoreApplication>
class TQtEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        static int argc = 1;
        static char name[] = "ambrel-tests";
        static char* argv[] = {name, nullptr};
        m_app = std::make_unique<TApp>(argc, argv);
        QStandardPaths::setTestModeEnabled(true);
        // The programs a test starts keep their settings and data (the backups of whole
        // writes) here too, so that no test reads or writes the developer's own: a stored
        // port, language or backups folder there changes no outcome.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_settings.filePath(QStringLiteral("config"))));
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_settings.filePath(QStringLiteral("data"))));
        qputenv("XDG_CACHE_HOME", QFile::encodeName(m_settings.filePath(QStringLiteral("cache"))));
        qputenv("XDG_STATE_HOME", QFile::encodeName(m_settings.filePath(QStringLiteral("state"))));
        QSettings::setDefaultFormat(QSettings::IniFormat);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_settings.path());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settings.path());
    }
    void TearDown() override { m_app.reset(); }

private:
    QTemporaryDir m_settings;
    std::unique_ptr<TApp> m_app;
};

} // namespace ambrel::test

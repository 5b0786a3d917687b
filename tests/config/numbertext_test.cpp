// SPDX-License-Identifier: GPL-3.0-or-later
// Numbers as the installer types or pastes them: a comma or a full stop as the decimal
// separator in every language, no thousands separators, and whole-number boxes that take
// no separator at all.

#include "config/numbertext.h"

#include <QLocale>
#include <gtest/gtest.h>

using namespace ambrel;

TEST(UserNumbers, CommaAndFullStopAreBothTheDecimalSeparator) {
    struct Case {
        const char* text;
        bool whole;
        std::optional<double> value;
    };
    const Case cases[] = {
        {"1,5", false, 1.5},
        {"1.5", false, 1.5},
        {" 1,5 ", false, 1.5},
        {"-0,25", false, -0.25},
        {"+3", false, 3},
        {",5", false, 0.5},
        {"5,", false, 5},
        {"007", false, 7},
        // No thousands separators: never a thousandfold.
        {"1.500", false, 1.5},
        {"1,500", false, 1.5},
        {"1.234,5", false, std::nullopt},
        {"1,234.5", false, std::nullopt},
        {"1,5,5", false, std::nullopt},
        // Not numbers.
        {"abc", false, std::nullopt},
        {"12a", false, std::nullopt},
        {"1e3", false, std::nullopt},
        {"1 5", false, std::nullopt},
        {"--1", false, std::nullopt},
        {"", false, std::nullopt},
        {"  ", false, std::nullopt},
        {"-", false, std::nullopt},
        {",", false, std::nullopt},
        // Whole numbers take no separator.
        {"1500", true, 1500},
        {"-7", true, -7},
        {"1.500", true, std::nullopt},
        {"1,5", true, std::nullopt},
        {"2,", true, std::nullopt},
    };
    // Whatever the system's language.
    const QLocale system;
    for (const QLocale& locale : {QLocale::c(), QLocale(QLocale::German), QLocale(QLocale::French)}) {
        QLocale::setDefault(locale);
        for (const Case& k : cases)
            EXPECT_EQ(ReadUserNumber(QString::fromLatin1(k.text), k.whole), k.value)
                << '"' << k.text << "\" whole " << k.whole << " in " << locale.name().toStdString();
    }
    QLocale::setDefault(system);
    // The minus sign a spreadsheet may copy.
    EXPECT_EQ(ReadUserNumber(QString::fromUtf8("\u22122,5")), -2.5);
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The JSON keys made from the system's own names, and the rounding of numbers.

#include "config/jsonstyle.h"

#include <QJsonObject>

#include <cmath>
#include <gtest/gtest.h>

using namespace ambrel;

// The expected keys start in lower case, start each later word with one capital, drop underscores
// and spaces, and keep digits on the word before them; capitalised abbreviations each become one
// word, as "TPSRPMThreshold" gives "tpsRpmThreshold".
TEST(JsonStyle, KeysAreCamelCaseWithAbbreviationsAsWords) {
    const struct {
        const char* Name;
        const char* Key;
    } cases[] = {
        {"AdaptMinTime", "adaptMinTime"},   {"RPM", "rpm"},
        {"MAPSensor", "mapSensor"},         {"MAPgradient", "mapGradient"},
        {"TPShisteresys", "tpsHisteresys"}, {"TPSRPMThreshold", "tpsRpmThreshold"},
        {"Engine_RPM", "engineRpm"},        {"DTC_StoreNumber", "dtcStoreNumber"},
        {"Rapporti_Slave_banco1", "rapportiSlaveBanco1"}, {"GasPressure2", "gasPressure2"},
        {"SlaveDelay6000", "slaveDelay6000"}, {"Engine coolant temperature", "engineCoolantTemperature"},
    };
    // Streaming the name makes a failure say which row broke while the loop goes on.
    for (const auto& c : cases)
        EXPECT_EQ(JsonKey(QString::fromLatin1(c.Name)).toStdString(), c.Key) << c.Name;
}

TEST(JsonStyle, QuantitiesAreRoundedAndCarryTheirUnit) {
    // 0.698... to two places is 0.70, which must equal the double literal 0.7 exactly.
    EXPECT_EQ(Rounded(0.6980392156862745, 2), 0.7);
    EXPECT_EQ(Rounded(2.675, 0), 3);
    EXPECT_FALSE(std::signbit(Rounded(-0.001, 2))); // no "-0" in the output
    // A NaN comes back as 0, not as NaN.
    EXPECT_EQ(Rounded(std::nan(""), 2), 0);
    EXPECT_EQ(Quantity(5.044, 2, "ms").toObject(), (QJsonObject{{"value", 5.04}, {"unit", "ms"}}));
    // The unit written as "degC" comes out as the degree sign followed by C.
    EXPECT_EQ(Quantity(1.234, 1, "degC").toObject().value("unit").toString(), "°C");
    EXPECT_EQ(Quantity(3.0, 0, ""), QJsonValue(3.0)); // no unit: the number alone
}

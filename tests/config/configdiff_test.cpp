// SPDX-License-Identifier: GPL-3.0-or-later
// Comparing configurations: what differs is listed once, as the ECU would hold it, and
// taking a difference over makes the two equal and touches exactly the blocks it lives in.

#include "config/configdiff.h"
#include "config/datamap.h"
#include "support/configsetup.h"

#include <gtest/gtest.h>

using namespace ambrel;

namespace {

TDataMap& Defaults(TDataMap& model) {
    model.ResetToDefaults(fuelLPG, false);
    return model;
}

} // namespace

TEST(ConfigDiff, ListsEachKindOfDifferenceAndTakingThemOverMakesTheConfigurationsEqual) {
    TDataMap a;
    TDataMap b;
    Defaults(a);
    Defaults(b);
    EXPECT_TRUE(CompareConfigurations(a.Config(), b.Config()).isEmpty());

    SetUpConfig(b)->CarModel = "Edited 2.0";
    SetUpConfig(b)->SwitchRPM = 2500;
    SetUpConfig(b)->SetValue(TMapTypeOfData::Rapporti_Slave_banco2, 3, 4, 1.25);
    SetUpConfig(b)->SetAxisValue(TMapTypeOfData::Giri_Slave, 2, 1500);
    SetUpConfig(b)->SetAxisValue(TMapTypeOfData::SensoriVMAP, 14, 4.5);
    const QList<TConfigDifference> found = CompareConfigurations(a.Config(), b.Config());
    const struct {
        const char* Name;
        const char* Group;
        int Records; // the image records that hold it
    } expected[] = {
        {"CarModel", "Identification", 1},
        {"SwitchRPM", "Parameters", 1},
        {"Giri_Slave[2]", "Giri_Slave", 2}, // an axis is held by both banks of its block
        {"Rapporti_Slave_banco2[3,4]", "Rapporti_Slave_banco2", 1},
        {"SensoriVMAP[14]", "SensoriVMAP", 1},
    };
    ASSERT_EQ(found.size(), static_cast<qsizetype>(std::size(expected)));
    for (size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(found[static_cast<qsizetype>(i)].Name, expected[i].Name);
        EXPECT_EQ(found[static_cast<qsizetype>(i)].Group, expected[i].Group);
    }
    EXPECT_EQ(found[1].Unit, "rpm");
    EXPECT_EQ(found[1].A, a.Config().SwitchRPM);
    EXPECT_EQ(found[1].B, 2500);
    EXPECT_EQ(found[0].TextB, "Edited 2.0");

    // Each difference taken over alone changes exactly the blocks that hold it.
    for (size_t i = 0; i < std::size(expected); ++i) {
        const TConfigDifference& d = found[static_cast<qsizetype>(i)];
        TDataMap target;
        Defaults(target);
        const TConfiguration before = target.Config();
        SetUpConfig(target, [&d](TConfiguration& c) { TakeDifference(c, d); });
        const QList<TBlockBank> blocks = ChangedBlocks(before, target.Config());
        ASSERT_EQ(blocks.size(), expected[i].Records) << d.Name.toStdString();
        if (d.Name == "Rapporti_Slave_banco2[3,4]") {
            EXPECT_EQ(blocks[0].Block, 8);
            EXPECT_EQ(blocks[0].Bank, 2);
        }
        EXPECT_EQ(CompareConfigurations(target.Config(), b.Config()).size(), found.size() - 1)
            << d.Name.toStdString();
    }
    for (const TConfigDifference& d : found)
        SetUpConfig(a, [&d](TConfiguration& c) { TakeDifference(c, d); });
    EXPECT_TRUE(CompareConfigurations(a.Config(), b.Config()).isEmpty());
}

TEST(ConfigDiff, ValuesTheEcuCannotTellApartAreNotDifferences) {
    TDataMap a;
    TDataMap b;
    Defaults(a);
    Defaults(b);
    // Far below one step of the encoding: both sides hold the same byte.
    SetUpConfig(b)->SetValue(TMapTypeOfData::Rapporti_Slave_banco1, 1, 1,
                             a.Config().GetValue(TMapTypeOfData::Rapporti_Slave_banco1, 1, 1) + 1e-6);
    EXPECT_TRUE(CompareConfigurations(a.Config(), b.Config()).isEmpty());
    EXPECT_TRUE(ChangedBlocks(a.Config(), b.Config()).isEmpty());
}

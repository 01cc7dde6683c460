/*
 * Reads gear presentation data from JSON text through the fixture reader and checks both the
 * values that arrive and the messages for bad input. Read wraps the given fields in a config
 * document, and reading errors leave it as exceptions, which the second test catches and matches.
 */
#include "Level/Weapons/GearPresentationConfiguration.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>

#include "platform/Exceptions.h"
#include "platform/assets/FixtureReader.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/FixtureContext.h"
#include "platform/scene/Fields.h"

using namespace quorvex;

namespace quorvex::tests::GearPresentationConfigurationTest {

namespace {

// The fields must be a complete JSON value, because the text is spliced in just before the closing
// brace. Deferred references are resolved before the asset is handed out. An asset of another type
// makes the cast return null, so callers assert on the result first.
std::shared_ptr<GearPresentationConfiguration> Read(const std::string& fields) {
    platform::FixtureContext context("GearPresentationConfiguration");
    auto document = platform::FixtureJson::parse(
        R"({"kind": "config", "type": "GearPresentationConfiguration", "name": "G", "fields": )" + fields + "}");
    auto asset = platform::FixtureReader::ReadConfig(document, context);
    context.ResolveDeferred();
    return std::dynamic_pointer_cast<GearPresentationConfiguration>(asset);
}

TEST(GearPresentationConfiguration, TheBananasDataReadsWithItsBaseRecordsFields) {
    platform::Runtime runtime;
    // Keys and values pair up by position: key 0 is read back as Common and key 2 as Rare. Each
    // value fills a single member.
    auto gear = Read(R"({"bananaWeaponData": {
        "armCurve": [[0, 0], [1, 1]], "durationArmCurve": 0.2,
        "baseDataByRarity": {"keys": [0, 2], "values": [{"initialWeaponPosition": [0.1, 0.2, 0]}, {"initialZWeaponRotation": 30}]},
        "maximumDistanceForAiming": 3.5, "throwSpeed": 8, "opacityCurve": [[0, 1], [1, 0]], "slownessPercentage": 0.3}})");
    ASSERT_NE(gear, nullptr);
    auto data = gear->FindWeaponData("bananagun");
    // This pointer borrows from data, which has to stay in scope while the fields are read.
    const auto* banana = dynamic_cast<const BananaWeaponData*>(data.get());
    ASSERT_NE(banana, nullptr);
    EXPECT_FLOAT_EQ(banana->maximumDistanceForAiming, 3.5f);
    EXPECT_FLOAT_EQ(banana->throwSpeed, 8);
    EXPECT_FLOAT_EQ(banana->slownessPercentage, 0.3f);
    EXPECT_FLOAT_EQ(banana->durationArmCurve, 0.2f);
    EXPECT_FLOAT_EQ(banana->opacityCurve.Evaluate(1), 0);
    EXPECT_FLOAT_EQ(banana->baseDataByRarity.At(GearRarityType::Common).initialWeaponPosition.y, 0.2f);
    EXPECT_FLOAT_EQ(banana->baseDataByRarity.At(GearRarityType::Rare).initialZWeaponRotation, 30);
    EXPECT_FLOAT_EQ(banana->rotateSpeed, 0) << "a member left out keeps its empty value";
    EXPECT_TRUE(gear->weaponPrefabs.Keys().empty());

    // An explicit null is accepted and means no data: the lookup gives null and does not throw.
    auto none = Read(R"({"bananaWeaponData": null})");
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->FindWeaponData("bananagun"), nullptr);
}

// Covers an unknown member at the top and inside a nested record, then a wrong kind of value for
// the record and for a member. The text is searched for within the message, so the message may
// also say more. A case that reads without error is recorded as a failure and the loop goes on.
TEST(GearPresentationConfiguration, ABadEntryNamesWhereItIs) {
    platform::Runtime runtime;
    struct Case {
        const char* fields;
        const char* error;
    };
    for (const Case& c : {
             Case{R"({"bananaWeaponData": {"throwSped": 8}})", "unknown member \"throwSped\""},
             Case{R"({"bananaWeaponData": {"baseDataByRarity": {"keys": [0], "values": [{"position": [0, 0, 0]}]}}})",
                  "unknown member \"position\""},
             Case{R"({"bananaWeaponData": 3})", "expected an object"},
             Case{R"({"bananaWeaponData": {"throwSpeed": "fast"}})", "expected a number"},
         }) {
        try {
            Read(c.fields);
            ADD_FAILURE() << "read " << c.fields;
        } catch (const platform::InvalidDataException& error) {
            EXPECT_NE(std::string(error.what()).find(c.error), std::string::npos) << error.what();
        }
    }
}

}  // namespace

}  // namespace quorvex::tests::GearPresentationConfigurationTest

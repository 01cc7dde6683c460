/*
 * Checks how a JSON text turns into a ClientDataX: which sections are present, how values are
 * converted and what makes the read fail. Sections are optional, and one missing from the text
 * stays empty. What a null does depends on its place: as a row in a list it becomes an absent row,
 * but in place of a number or a required record it fails the whole read with a FormatException.
 */
#include "Data/DataX/ClientDataX.h"

#include <string>

#include <gtest/gtest.h>

#include "platform/Exceptions.h"

using namespace quorvex;

TEST(ClientDataX, OnlyParameterSheetsLeaveEveryOtherSectionAbsent) {
    const auto document = ClientDataX::FromJson(
        R"({"Globals":{"A":"1"},"ExtraEnergyPopUp":{},"RateUs":{},"Leaderboard":{"B":"x"}})");
    ASSERT_TRUE(document.Globals.has_value());
    EXPECT_EQ(document.Globals->at("A"), "1");
    EXPECT_EQ(document.Leaderboard->at("B"), "x");
    // A single section that is present would make the whole expression true.
    EXPECT_FALSE(document.LuckyChestWheel || document.Store || document.SKU || document.Chapters || document.GearData ||
                 document.PlayerLevel || document.GearWeightsData || document.RandomDistribution || document.BaseValues);
}

TEST(ClientDataX, RowsReadUnderTheirMemberNamesInAnySectionOrder) {
    // The text mixes several tolerated forms: numbers written as strings, a null NewEnemies, and
    // the unknown key "extra".
    const auto document = ClientDataX::FromJson(
        R"({"BaseValues":{"ch2":{"BaseEnemyHealthValues":{"slime":10}},"ch1":{}},)"
        R"("GearWeightsData":[{"CategoryName":"crate","rarities":{"Common":2.0,"Gold":9.0},"elementTypes":{"FIRE":1}}],)"
        R"("Chapters":[{"MapName":"Forest","NewEnemies":null}],)"
        R"("Store":[{"Internal_ID":"pack","PurchaseValue":"250","extra":[1]}],)"
        R"("RandomDistribution":[{"weightName":"coins","step":"10","values":[0,65535]}]})");
    ASSERT_EQ(document.Store->size(), 1u);
    EXPECT_EQ((*document.Store)[0]->Internal_ID, "pack");
    EXPECT_EQ((*document.Store)[0]->PurchaseValue, 250);
    EXPECT_EQ((*document.Chapters)[0]->MapName, "Forest");
    const auto& weights = *(*document.GearWeightsData)[0];
    EXPECT_EQ(weights.rarities.common, 2.0f);
    // A rarity the text does not mention stays at 0.
    EXPECT_EQ(weights.rarities.mythical, 0.0f);
    EXPECT_EQ(weights.elementTypes.fire, 1.0f);
    EXPECT_EQ((*document.RandomDistribution)[0]->step, 10);
    // 0 and 65535 are the two ends of the 16-bit range; the failure cases below step just outside
    // it.
    EXPECT_EQ((*document.RandomDistribution)[0]->values, (std::vector<uint16_t>{0, 65535}));
    ASSERT_EQ(document.BaseValues->size(), 2u);
    // The entries keep the order of the text and are not sorted by key, so "ch2" stays first.
    EXPECT_EQ((*document.BaseValues)[0].first, "ch2");
    EXPECT_EQ((*document.BaseValues)[0].second.BaseEnemyHealthValues->at("slime"), 10.0f);
    EXPECT_FALSE((*document.BaseValues)[1].second.BaseEnemyAttackValues.has_value());
}

TEST(ClientDataX, ANullRowReadsAsAnAbsentRowAndTheRestOfTheDocumentStillReads) {
    // A null row keeps its place, so "Desert" is still found at index 2 and the list has three
    // entries.
    const auto document = ClientDataX::FromJson(
        R"({"Globals":{"A":"1"},"Chapters":[{"MapName":"Forest"},null,{"MapName":"Desert"}],"Store":[null],"SKU":[null],)"
        R"("GearData":[null],"GearWeightsData":[null],"RandomDistribution":[null],"PlayerLevel":[null]})");
    EXPECT_EQ(document.Globals->at("A"), "1");
    ASSERT_EQ(document.Chapters->size(), 3u);
    EXPECT_EQ((*document.Chapters)[0]->MapName, "Forest");
    EXPECT_FALSE((*document.Chapters)[1].has_value());
    EXPECT_EQ((*document.Chapters)[2]->MapName, "Desert");
    for (bool absent : {!(*document.Store)[0], !(*document.SKU)[0], !(*document.GearData)[0], !(*document.GearWeightsData)[0],
                        !(*document.RandomDistribution)[0], !(*document.PlayerLevel)[0]}) {
        EXPECT_TRUE(absent);
    }
}

TEST(ClientDataX, OneValueThatDoesNotFitFailsTheWholeRead) {
    // Wrong types, misplaced nulls, 65536 and -1 for a 16-bit value and text that is no JSON at
    // all end in the same exception type, so a caller has one kind of failure to handle.
    for (const char* text : {
             R"({"Store":[{"PurchaseValue":null}]})",
             R"({"Store":[{"PurchaseValue":"lots"}]})",
             R"({"GearWeightsData":[{"rarities":null}]})",
             R"({"BaseValues":{"ch1":null}})",
             R"({"BaseValues":[]})",
             R"({"Globals":[]})",
             R"({"LuckyChestWheel":[]})",
             R"({"RandomDistribution":[{"values":[65536]}]})",
             R"({"RandomDistribution":[{"values":[-1]}]})",
             "not json",
         }) {
        SCOPED_TRACE(text);
        EXPECT_THROW(ClientDataX::FromJson(text), platform::FormatException);
    }
}

/*
 * Checks the DataX values that ship with the game, first as loaded from the repository's content
 * folder and then with one document damaged. The fixture points the content root at the repository
 * and loads the sources, so its tests read real shipped values. The damaged-document test works on
 * a temporary copy and puts the root back afterwards, because the root is shared by the whole
 * process. The last two tests build a single scriptable source by hand and need no content.
 */
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Exceptions.h"
#include "platform/assets/ContentAssets.h"
#include "platform/io/File.h"
#include "platform/runtime/Runtime.h"

#include "DataSource/Remote/DataX/DataXBuiltInSources.h"
#include "support/RepoContent.h"
#include "support/TempFolder.h"

using namespace quorvex;

namespace quorvex::tests::BuiltInSourcesTest {

namespace {

// Members are built in declaration order, so the runtime exists before the sources load. The
// lambda sets the content root first, because Load reads its documents from there.
struct BuiltInFixture : ::testing::Test {
    platform::Runtime runtime;
    DataXBuiltInSources sources = [] {
        platform::ContentAssets::Current().SetRoot(support::RepoContentFolder());
        return DataXBuiltInSources::Load();
    }();
};

}  // namespace

// The key is ignored by sources that hold one record: a valid index, one past the end and a
// negative one give the same values.
TEST_F(BuiltInFixture, SingleRecordAssetsAnswerTheSameRecordForAnyKey) {
    for (int32_t key : {0, 7, -1}) {
        EXPECT_EQ(sources.globalData->GetData(key).silverCrateAdsPerDay, 3);
        EXPECT_EQ(sources.extraEnergyPopUpData->GetData(key).PlayGameEnergyCost, 5);
        EXPECT_EQ(sources.rateUsData->GetData(key).rateUsCoinRewardAllowance, 50);
        EXPECT_EQ(sources.leaderboardData->GetData(key).weeklyRewardTier1Count, 3);
    }
    EXPECT_EQ(sources.globalData->GetData().noAdTimeoutSeconds, 7.5f);
    EXPECT_EQ(sources.leaderboardData->GetData().globalLeaderboardMaxEntries, 100);
    EXPECT_EQ(sources.globalData->GetDataCollectionLength(), 1);
    EXPECT_TRUE(sources.globalData->IsAvailable());
}

TEST_F(BuiltInFixture, CollectionsReadByPositionAndKey) {
    EXPECT_EQ(sources.storeData->GetData(0), sources.storeData->GetData(0)) << "one shared entry";
    EXPECT_EQ(sources.storeData->GetData(1)->purchaseValue, 500);
    // The length itself is the first position out of range, so this probes the exact upper bound.
    EXPECT_THROW(sources.storeData->GetData(sources.storeData->GetDataCollectionLength()), platform::IndexOutOfRangeException);
    EXPECT_EQ(sources.skuData->GetData(0).UsdPrice, 0.99f);
    EXPECT_EQ(sources.chapterData->GetDataCollectionLength(), 9);
    EXPECT_EQ(sources.chapterData->GetData(3).chapterName, "Ruins 1");
    EXPECT_EQ(sources.gearData->GetData("axe").titleKeys.size(), 6u);
    EXPECT_EQ(sources.gearWeightsData->GetData("golden_crate").rarity.legendary, 1.0f);
    EXPECT_TRUE(sources.gearData->Contains("axe"));
    EXPECT_FALSE(sources.gearData->Contains("bow"));
    EXPECT_TRUE(sources.gearWeightsData->Contains("golden_crate"));
    EXPECT_FALSE(sources.gearWeightsData->Contains("bow"));
    // A try block is used instead of EXPECT_THROW because the message, with the key in it, is
    // checked too.
    try {
        sources.gearData->GetData("bow");
        ADD_FAILURE() << "found";
    } catch (const platform::KeyNotFoundException& e) {
        EXPECT_EQ(e.Message(), "Key bow not found.");
    }
}

TEST(DataXBuiltInSources, AMissingOrCutShortBuiltInDocumentFailsTheSameWayNamingIt) {
    platform::Runtime runtime;
    TempFolder content;
    // The tests below overwrite and delete a document, so they do it in a copy and leave the
    // repository's file alone.
    std::filesystem::copy(support::RepoContentFolder() / "Resources", content.Path() / "Resources",
                          std::filesystem::copy_options::recursive);
    const auto document = content.Path() / DataXBuiltInSources::GAME_CONFIGURATION_FILE;
    const std::string shipped = platform::File::ReadAllText(document);
    // Restores the root on leaving the test, also when an exception ends it. Declared after the
    // folder, it is destroyed first, so the root is moved back before the folder goes.
    struct RootScope {
        ~RootScope() { platform::ContentAssets::Current().SetRoot(support::RepoContentFolder()); }
    } restore;
    platform::ContentAssets::Current().SetRoot(content.Path());
    // The intact copy has to load, otherwise the failures below could come from the copying.
    EXPECT_EQ(DataXBuiltInSources::Load().gameConfiguration, shipped);

    const std::string named = "The built-in DataX document 'Resources/DataX/GameConfiguration.json' is missing or unreadable: ";
    // Three ways to be unreadable: JSON cut 40 characters before its end, an empty file, and
    // well-formed JSON whose null price the loader refuses.
    for (const std::string& text : {shipped.substr(0, shipped.size() - 40), std::string(), std::string(R"({"Store":[{"PurchaseValue":null}]})")}) {
        SCOPED_TRACE(text.size());
        platform::File::WriteAllText(document, text);
        try {
            DataXBuiltInSources::Load();
            ADD_FAILURE() << "loaded";
        } catch (const platform::InvalidDataException& e) {
            // rfind with position 0 finds the text only at the start, so this compares the prefix
            // and leaves the reason after it open.
            EXPECT_EQ(e.Message().rfind(named, 0), 0u) << e.Message();
        }
    }
    std::filesystem::remove(document);
    try {
        DataXBuiltInSources::Load();
        ADD_FAILURE() << "loaded";
    } catch (const platform::InvalidDataException& e) {
        EXPECT_EQ(e.Message().rfind(named, 0), 0u) << e.Message();
    }
}

TEST(RandomRewardDistributionScriptableSource, AnUnknownNameReadsTheFirstEntryAndTheLengthIsOne) {
    RandomRewardDistributionScriptableSource source;
    // Without data there is no first entry to fall back on, so reading throws.
    EXPECT_THROW(source.GetData("A"), platform::InvalidOperationException);
    RandomRewardDistributionDictionary data;
    data.Set("A", {10, {1}});
    data.Set("B", {20, {2}});
    source.SetData(data);
    EXPECT_EQ(source.GetData("B").step, 20);
    // "C" is not in the dictionary, so the first entry, "A" with step 10, answers. The length
    // stays 1 although two entries are held.
    EXPECT_EQ(source.GetData("C").step, 10);
    EXPECT_EQ(source.GetDataCollectionLength(), 1);
}

TEST(EnemyBaseValuesScriptableSource, ReadersGetCopiesAndSetDataNotifies) {
    EnemyBaseValuesScriptableSource source;
    EXPECT_EQ(source.GetDataCollectionLength(), 0);
    int changes = 0;
    auto subscription = source.SubscribeOnDataChanged([&](IDataCollectionSource<std::string, BaseValuesData>& changed) {
        EXPECT_EQ(&changed, &source);
        ++changes;
    });

    // Only the health values are given. Reading the entry back yields an empty attack map in place
    // of the absent one.
    std::vector<std::pair<std::string, BaseValuesData>> data{{"1-1", {std::map<std::string, float>{{"slime", 10}}, std::nullopt}}};
    source.SetData(&data);
    EXPECT_EQ(changes, 1);
    BaseValuesData read = source.GetData("1-1");
    ASSERT_TRUE(read.BaseEnemyHealthValues && read.BaseEnemyAttackValues);
    EXPECT_TRUE(read.BaseEnemyAttackValues->empty());
    (*read.BaseEnemyHealthValues)["slime"] = 99;
    // The value read earlier was changed to 99, yet the source still answers 10, so a reader
    // cannot alter the shared data.
    EXPECT_EQ(source.GetData("1-1").BaseEnemyHealthValues->at("slime"), 10.0f);
    EXPECT_FALSE(source.GetData("2-1").BaseEnemyHealthValues.has_value());

    // A null pointer empties the source and still counts as a change, so subscribers hear of it.
    source.SetData(nullptr);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(source.GetDataCollectionLength(), 0);
}

}  // namespace quorvex::tests::BuiltInSourcesTest

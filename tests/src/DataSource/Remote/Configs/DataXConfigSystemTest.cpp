/*
 * Applies configuration documents to the config system and checks what its eleven data sources
 * then answer. Documents start from the built-in one, are changed in a few places, written as text
 * and handed in as live or cached configuration. Each section goes through its own adaptor, so a
 * fault in one section costs that kind, a row or a value, while the other kinds still take the
 * document. A document that cannot be parsed as a whole is refused and the active configuration
 * stays as it was.
 */
#include "DataSource/Remote/DataX/DataXConfigSystem.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/assets/ContentAssets.h"
#include "platform/io/File.h"
#include "platform/json/Json.h"
#include "platform/kits/remoteconfig/FakeRemoteConfigProvider.h"
#include "platform/kits/remoteconfig/RemoteConfigService.h"
#include "platform/runtime/Runtime.h"

#include "DataSource/Remote/Parsing/DataXParser.h"
#include "DataSource/Remote/DataX/DataXBuiltInSources.h"
#include "Utils/Logging/GameLoggerCapture.h"
#include "support/FakeTimingService.h"
#include "support/RepoContent.h"

using namespace quorvex;
namespace quorvex::tests::DataXConfigSystemTest {

using platform::Json;

namespace {

// The order of the members matters: the built-in sources are loaded first, and the config system
// is then created from them with the timing service and the remote config service.
struct ConfigFixture : ::testing::Test {
    platform::Runtime runtime;
    // The content root has to be set before Load, which is why both happen in one initialiser.
    DataXBuiltInSources builtIn = [] {
        platform::ContentAssets::Current().SetRoot(support::RepoContentFolder());
        return DataXBuiltInSources::Load();
    }();
    std::shared_ptr<support::FakeTimingService> timing = std::make_shared<support::FakeTimingService>();
    std::shared_ptr<platform::FakeRemoteConfigProvider> provider = std::make_shared<platform::FakeRemoteConfigProvider>();
    std::shared_ptr<platform::RemoteConfigService> service = platform::RemoteConfigService::Create(provider);
    std::shared_ptr<DataXConfigSystem> system = builtIn.CreateConfigSystem(timing, service);
    std::vector<std::string> notified;
    std::vector<platform::Subscription> subscriptions;

    // Subscribes to all eleven kinds and records a name for each notice. The subscriptions are
    // kept in the fixture so that they last as long as the test.
    void WatchAll() {
        const auto watch = [this](auto source, std::string name) {
            subscriptions.push_back(source->SubscribeOnDataChanged([this, name](auto&) { notified.push_back(name); }));
        };
        watch(system->GlobalDataSource(), "globals");
        watch(system->StoreDataSource(), "store");
        watch(system->SKUDataSource(), "sku");
        watch(system->ExtraEnergyPopUpDataSource(), "energy");
        watch(system->RateUsDataSource(), "rateUs");
        watch(system->LeaderboardDataSource(), "leaderboard");
        watch(system->ChapterDataSource(), "chapters");
        watch(system->GearDataSource(), "gear");
        watch(system->GearWeightsDataSource(), "weights");
        watch(system->RandomRewardDistributionDataSource(), "distribution");
        watch(system->BaseValuesDataSource(), "baseValues");
    }

    static ConfigData Live(std::string text) { return {ConfigSource::Live, std::move(text), "assignment"}; }
    // The built-in document with one parameter of "Globals" and one of "ExtraEnergyPopUp" changed.
    std::string Tuned() const {
        // Three changes that later tests look for: crate ads go from 3 to 9, the energy cost
        // becomes 4, and the first chapter is removed, so 8 of 9 remain and each one moves up a
        // place.
        auto document = Json::Parse(builtIn.gameConfiguration);
        document["Globals"]["Silver Crate Ads Per Day"] = "9";
        document["ExtraEnergyPopUp"]["PlayGameEnergyCost"] = "4";
        document["Chapters"].erase(document["Chapters"].begin());
        return Json::Write(document);
    }
};

}  // namespace

// The sources can be read from the start, with no document applied, and the active configuration
// then holds the built-in text under the source Baked.
TEST_F(ConfigFixture, BeforeAnyDocumentEveryKindReadsItsBuiltInSourceAndIsAvailable) {
    EXPECT_EQ(system->GlobalDataSource()->GetData(0).silverCrateAdsPerDay, 3);
    EXPECT_EQ(system->ChapterDataSource()->GetDataCollectionLength(), 9);
    EXPECT_TRUE(system->GlobalDataSource()->IsAvailable());
    EXPECT_TRUE(system->BaseValuesDataSource()->IsAvailable());
    EXPECT_EQ(system->activeConfigData().source, ConfigSource::Baked);
    EXPECT_EQ(system->activeConfigData().data, builtIn.gameConfiguration);
}

// Feeds the built-in document through the adaptors and compares with the built-in sources, so the
// two forms of the same values cannot drift apart unnoticed. A difference here means that the
// document or an adaptor no longer agrees with the built-in data.
TEST_F(ConfigFixture, TheBuiltInDocumentCarriesTheBuiltInValues) {
    ASSERT_TRUE(system->UseCachedConfiguration({ConfigSource::Cached, builtIn.gameConfiguration, "c"}).first);
    EXPECT_EQ(system->GlobalDataSource()->GetData(0).caseSixReward, builtIn.globalData->GetData().caseSixReward);
    EXPECT_EQ(system->GlobalDataSource()->GetData(0).noAdTimeoutSeconds, builtIn.globalData->GetData().noAdTimeoutSeconds);
    EXPECT_EQ(system->ExtraEnergyPopUpDataSource()->GetData(0).MinutesToRefillEnergy, builtIn.extraEnergyPopUpData->GetData(0).MinutesToRefillEnergy);
    EXPECT_EQ(system->LeaderboardDataSource()->GetData(0).weeklyRewardTier2, builtIn.leaderboardData->GetData().weeklyRewardTier2);
    EXPECT_EQ(system->RateUsDataSource()->GetData(0).cooldownAfterNegativeRatingSkipped,
              builtIn.rateUsData->GetData(0).cooldownAfterNegativeRatingSkipped);
    // Lengths are asserted before rows are read, since a row index means nothing if the lengths
    // differ.
    ASSERT_EQ(system->StoreDataSource()->GetDataCollectionLength(), builtIn.storeData->GetDataCollectionLength());
    EXPECT_EQ(system->StoreDataSource()->GetData(3)->resourceString, builtIn.storeData->GetData(3)->resourceString);
    EXPECT_EQ(system->SKUDataSource()->GetData(2).UsdPrice, builtIn.skuData->GetData(2).UsdPrice);
    ASSERT_EQ(system->ChapterDataSource()->GetDataCollectionLength(), builtIn.chapterData->GetDataCollectionLength());
    EXPECT_EQ(system->ChapterDataSource()->GetData(8).titleKey, builtIn.chapterData->GetData(8).titleKey);
    EXPECT_EQ(system->GearDataSource()->GetData("boots").mythicalTitleKeys, builtIn.gearData->GetData("boots").mythicalTitleKeys);
    EXPECT_EQ(system->GearWeightsDataSource()->GetData("daily_case").rarity.rare, builtIn.gearWeightsData->GetData("daily_case").rarity.rare);
    EXPECT_EQ(system->RandomRewardDistributionDataSource()->GetData("gems_crate").values,
              builtIn.randomRewardDistributionData->GetData("gems_crate").values);
    // The values are reached through pointers, so both sides are dereferenced to compare the
    // contents.
    EXPECT_EQ(*system->BaseValuesDataSource()->GetData("3-3").BaseEnemyHealthValues,
              *builtIn.enemyBaseValuesSource->GetData("3-3").BaseEnemyHealthValues);
}

// Goes one step further back, to the defaults shipped for the remote config service, and shows
// that they parse into the same document.
TEST_F(ConfigFixture, TheEmbeddedAnswerParsesIntoTheBuiltInDocument) {
    const auto defaults = Json::Parse(platform::File::ReadAllText(support::RepoContentFolder() / "remoteconfig" / "default.json"));
    platform::JsonValue answer = platform::JsonValue::object();
    // Rebuilds the shape of a remote answer, one member per key, from the entries whose schema is
    // datax_sheet. Other entries are left out.
    for (const auto& entry : defaults["entries"]) {
        if (entry["schemaId"] == "datax_sheet") answer[entry["key"].get<std::string>()] = entry["value"];
    }
    const auto [text, document] = DataXParser::ParseRemoteConfigJson(RemoteJsonType::ClientAPI, answer);
    // The built-in text is parsed and written again, so that spacing in the stored file does not
    // count as a difference.
    EXPECT_EQ(*text, Json::Write(Json::Parse(builtIn.gameConfiguration)));
}

TEST_F(ConfigFixture, ADocumentReachesEveryKindAndNotifiesEachOnceInAdaptorOrder) {
    WatchAll();
    // A successful apply gives true and no failure.
    ASSERT_EQ(system->UseLiveConfiguration(Live(Tuned())), (IDataXConfigSystem::ApplyResult{true, nullptr}));
    // The order comes from the system as it runs its adaptors, and not from the order of
    // subscribing, since each name belongs to a separate source.
    EXPECT_EQ(notified, (std::vector<std::string>{"globals", "store", "sku", "energy", "rateUs", "leaderboard", "chapters", "gear",
                                                  "weights", "distribution", "baseValues"}));
    EXPECT_EQ(system->GlobalDataSource()->GetData(0).silverCrateAdsPerDay, 9);
    EXPECT_EQ(system->ExtraEnergyPopUpDataSource()->GetData(0).PlayGameEnergyCost, 4);
    EXPECT_EQ(system->ChapterDataSource()->GetDataCollectionLength(), 8);
    EXPECT_EQ(system->activeConfigData().data, Tuned());

    notified.clear();
    // Going back notifies all eleven kinds again and undoes the changes: 9 ads return to 3 and 8
    // chapters to 9.
    system->UseBuiltInConfiguration();
    EXPECT_EQ(notified.size(), 11u);
    EXPECT_EQ(system->GlobalDataSource()->GetData(0).silverCrateAdsPerDay, 3);
    EXPECT_EQ(system->ChapterDataSource()->GetDataCollectionLength(), 9);
    // Only the return to the built-in configuration is timed, as the live apply above left no
    // entry in the list.
    EXPECT_EQ(timing->started, std::vector<std::string>{"Config System/Apply Builtin Configuration"});
    EXPECT_EQ(timing->ended, timing->started);
}

// One value changed in every section of the remote answer reaches what the game reads.
TEST_F(ConfigFixture, OneChangedValueOfEachSectionReachesItsReaders) {
    auto document = Json::Parse(builtIn.gameConfiguration);
    document["Globals"]["Daily Case Two Cost"] = "gems:12";
    document["Store"][0]["PurchaseValue"] = 81;
    document["SKU"][0]["UsdPrice"] = 1.49;
    // Some sections hold numbers as text: "3" here must arrive as the number 3, whereas the Store
    // and SKU values above are JSON numbers.
    document["ExtraEnergyPopUp"]["EnergyRefillAmount"] = "3";
    document["RateUs"]["Cooldown After Main Popup Is Skipped"] = "71";
    document["Leaderboard"]["Weekly Reward Tier 3 Count"] = "41";
    document["Chapters"][2]["Req3Reward"] = "gems:77";
    // Gear, weights and distributions are looked up by name and not by position, so the name of
    // the changed row is taken from the document for the reads below.
    const std::string gear = document["GearData"][0]["GeneralId"].get<std::string>();
    document["GearData"][0]["TitleKeys"][0] = "GEAR.RENAMED";
    const std::string category = document["GearWeightsData"][0]["CategoryName"].get<std::string>();
    document["GearWeightsData"][0]["rarities"]["common"] = 42.0;
    const std::string weight = document["RandomDistribution"][0]["weightName"].get<std::string>();
    document["RandomDistribution"][0]["values"][0] = 99;
    document["BaseValues"]["1-1"]["BaseEnemyHealthValues"]["slime"] = 11.5;
    GameLoggerCapture log;
    ASSERT_TRUE(system->UseLiveConfiguration(Live(Json::Write(document))).first);
    // An adaptor's failure does not make the apply fail, so the log is checked as well to be sure
    // that none was reported.
    EXPECT_TRUE(log.Messages(LogLevel::Error).empty());
    EXPECT_EQ(system->GlobalDataSource()->GetData(0).caseTwoCost, "gems:12");
    EXPECT_EQ(system->StoreDataSource()->GetData(0)->purchaseValue, 81);
    // The price is held as a float, so it is compared with 1.49f and not with the double that was
    // put into the document.
    EXPECT_FLOAT_EQ(system->SKUDataSource()->GetData(0).UsdPrice, 1.49f);
    EXPECT_EQ(system->ExtraEnergyPopUpDataSource()->GetData(0).EnergyRefillAmount, 3);
    EXPECT_EQ(system->RateUsDataSource()->GetData(0).cooldownAfterMainPopupIsSkipped, 71);
    EXPECT_EQ(system->LeaderboardDataSource()->GetData(0).weeklyRewardTier3Count, 41);
    EXPECT_EQ(system->ChapterDataSource()->GetData(2).req3Reward, "gems:77");
    EXPECT_EQ(system->GearDataSource()->GetData(gear).titleKeys.front(), "GEAR.RENAMED");
    EXPECT_EQ(system->GearWeightsDataSource()->GetData(category).rarity.common, 42.0f);
    EXPECT_EQ(system->RandomRewardDistributionDataSource()->GetData(weight).values.front(), 99);
    EXPECT_EQ(system->BaseValuesDataSource()->GetData("1-1").BaseEnemyHealthValues->at("slime"), 11.5f);
}

// Puts a different fault into several sections at once, to show how far each one reaches: a whole
// kind, one row or one value.
TEST_F(ConfigFixture, AFailingAdaptorIsLoggedAndTheOthersStillUpdate) {
    GameLoggerCapture log;
    auto document = Json::Parse(Tuned());
    // Repeats the first row, so its category name occurs twice. The adaptor stops with an
    // ArgumentException and the whole weights table stays built in.
    document["GearWeightsData"].push_back(document["GearWeightsData"][0]);
    // One Globals value is absent and the next is negative. Each falls back to its built-in value
    // separately, and the ads value of 9 still applies.
    document["Globals"].erase("Silver Crate Reward");
    document["Globals"]["Golden Crate Reward"] = "-1";
    document["GearData"][0]["GearType"] = nullptr;
    document.erase("BaseValues");
    // The result is true even though adaptors failed. Only the log tells which kinds did not take
    // the document.
    ASSERT_TRUE(system->UseLiveConfiguration(Live(Json::Write(document))).first);
    EXPECT_TRUE(log.Contains("[DataXConfigSystem] Error in adaptor -> GearWeightsDataXAdaptor: ArgumentException - "));
    // A bad value costs only itself: the built-in value stands in and the rest of the sheet applies.
    EXPECT_TRUE(log.Contains("[DataX] Globals \"Silver Crate Reward\" = \"\" is missing"));
    EXPECT_TRUE(log.Contains("[DataX] Globals \"Golden Crate Reward\" = \"-1\" does not read as a resource"));
    EXPECT_EQ(system->GlobalDataSource()->GetData(0).silverCrateReward, builtIn.globalData->GetData().silverCrateReward);
    EXPECT_EQ(system->GlobalDataSource()->GetData(0).goldenCrateReward, builtIn.globalData->GetData().goldenCrateReward);
    EXPECT_EQ(system->GlobalDataSource()->GetData(0).silverCrateAdsPerDay, 9);
    const std::string firstGear = document["GearData"][0]["GeneralId"].get<std::string>();
    EXPECT_EQ(system->GearDataSource()->GetData(firstGear).gearType, builtIn.gearData->GetData(firstGear).gearType)
        << "a gear row without its type keeps the built-in row";
    EXPECT_EQ(system->GearWeightsDataSource()->GetData("daily_case").rarity.rare, builtIn.gearWeightsData->GetData("daily_case").rarity.rare)
        << "the built-in table stays";
    EXPECT_EQ(system->ExtraEnergyPopUpDataSource()->GetData(0).PlayGameEnergyCost, 4);
    EXPECT_EQ(system->BaseValuesDataSource()->GetData("1-1").BaseEnemyHealthValues->at("slime"), 10.0f)
        << "the base values adaptor failed: built-in values";
}

TEST_F(ConfigFixture, ARefusedValueReachesTheLogQuotedAndEscaped) {
    GameLoggerCapture log;
    auto document = Json::Parse(Tuned());
    // The length of 23 is given because the text has a zero byte in it; without the length the
    // string would end there and lose the last characters.
    document["Globals"]["Golden Crate Reward"] = std::string("-2\r\n[Error] forged\0\x1b[2J", 23);
    ASSERT_TRUE(system->UseLiveConfiguration(Live(Json::Write(document))).first);
    EXPECT_TRUE(log.Contains(R"([DataX] Globals "Golden Crate Reward" = "-2\r\n[Error] forged\x00\x1b[2J" does not read as a resource)"));
    // Line breaks, escape and zero bytes must not appear raw in any error, so one value cannot
    // spread over several log lines. The length of 4 keeps the zero byte in the set that is
    // searched for.
    for (const auto& line : log.Messages(LogLevel::Error)) EXPECT_EQ(line.find_first_of(std::string("\r\n\x1b\0", 4)), std::string::npos) << line;
}

// The same null row gives two results, depending on whether an earlier document was applied, so
// each case runs on two newly created systems.
TEST_F(ConfigFixture, ANullRowFailsOnlyItsKindWhichKeepsTheRowsBeforeIt) {
    using System = DataXConfigSystem;
    struct Case {
        const char* section;
        const char* adaptor;
        // Reads the length from the system passed in, so the same row of the table serves both
        // systems.
        std::function<int32_t(System&)> length;
        int32_t builtInLength;
    };
    const std::vector<Case> cases = {
        {"Chapters", "ChapterDataXAdaptor", [](System& s) { return s.ChapterDataSource()->GetDataCollectionLength(); },
         builtIn.chapterData->GetDataCollectionLength()},
        {"Store", "StoreDataXAdaptor", [](System& s) { return s.StoreDataSource()->GetDataCollectionLength(); },
         builtIn.storeData->GetDataCollectionLength()},
        {"SKU", "SKUDataDataXAdaptor", [](System& s) { return s.SKUDataSource()->GetDataCollectionLength(); },
         builtIn.skuData->GetDataCollectionLength()},
        {"GearWeightsData", "GearWeightsDataXAdaptor", [](System& s) { return s.GearWeightsDataSource()->GetDataCollectionLength(); },
         builtIn.gearWeightsData->GetDataCollectionLength()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.section);
        auto document = Json::Parse(Tuned());
        // Needs one row before the null row and at least one after it, so that a length of 1 shows
        // that reading stopped there and did not just skip it.
        ASSERT_GE(document[c.section].size(), 3u);
        document[c.section][1] = nullptr;
        const std::string text = Json::Write(document);

        // Over the built-in values: the kind keeps them, every other kind takes the document.
        GameLoggerCapture log;
        auto fresh = builtIn.CreateConfigSystem(timing, service);
        // The apply as a whole still succeeds with no failure, although one adaptor threw.
        ASSERT_EQ(fresh->UseLiveConfiguration(Live(text)), (IDataXConfigSystem::ApplyResult{true, nullptr}));
        EXPECT_TRUE(log.Contains(std::string("[DataXConfigSystem] Error in adaptor -> ") + c.adaptor + ": NullReferenceException - \"Row 1 of \\\"" +
                                 c.section + "\\\" is null.\""));
        EXPECT_EQ(c.length(*fresh), c.builtInLength);
        EXPECT_EQ(fresh->GlobalDataSource()->GetData(0).silverCrateAdsPerDay, 9);
        EXPECT_EQ(fresh->ExtraEnergyPopUpDataSource()->GetData(0).PlayGameEnergyCost, 4);
        EXPECT_EQ(fresh->activeConfigData().data, text);

        // Over an earlier document: the kind keeps the new document's rows before the null one.
        auto updated = builtIn.CreateConfigSystem(timing, service);
        ASSERT_TRUE(updated->UseCachedConfiguration({ConfigSource::Cached, builtIn.gameConfiguration, "c"}).first);
        ASSERT_TRUE(updated->UseLiveConfiguration(Live(text)).first);
        // Only row 0 came before the null. For chapters the length falls from the 9 of the cached
        // document to 1.
        EXPECT_EQ(c.length(*updated), 1);
        EXPECT_EQ(updated->GlobalDataSource()->GetData(0).silverCrateAdsPerDay, 9);
        EXPECT_EQ(updated->ChapterDataSource()->GetData(0).titleKey, builtIn.chapterData->GetData(1).titleKey)
            << "chapters come from the document, whose first built-in chapter was taken out";
    }
}

TEST_F(ConfigFixture, AbsentOrUnreadableDocumentsAreRefused) {
    GameLoggerCapture log;
    // An empty text gives false with no failure, so a caller can tell that there was nothing to
    // apply from a document that could not be read.
    EXPECT_EQ(system->UseCachedConfiguration({ConfigSource::Cached, "", "c"}), (IDataXConfigSystem::ApplyResult{false, nullptr}));
    EXPECT_TRUE(log.Contains("[DataXConfigSystem] : Config data is empty. Skipping.."));

    const auto [ok, failure] = system->UseLiveConfiguration(Live("{not json"));
    EXPECT_FALSE(ok);
    ASSERT_TRUE(failure);
    // Finding the prefix at position 0 means that the message begins with it; the parser's own
    // wording after it is left open.
    EXPECT_EQ(failure->Message().rfind("Adaptor Error Unknown - ", 0), 0u) << failure->Message();
    EXPECT_TRUE(log.Contains("[DataXConfigSystem] : Error in using live configuration: FormatException - "));
    // This is valid JSON, but a null in a number field refuses the whole document, whereas a null
    // in place of a row costs only its own kind.
    EXPECT_FALSE(system->UseCachedConfiguration({ConfigSource::Cached, R"({"Store":[{"PurchaseValue":null}]})", "c"}).first);
    EXPECT_TRUE(log.Contains("[DataXConfigSystem] : Error in using cached configuration: FormatException - "));
    // After three refusals the built-in configuration is still the active one.
    EXPECT_EQ(system->activeConfigData().source, ConfigSource::Baked);
}

TEST_F(ConfigFixture, SettingsReadsAndFetchNotifications) {
    platform::FakeRemoteConfigProvider::Answer answer;
    answer.config.config = Json::Parse(R"({"ABTestId":"b","Flag":true,"Count":7,"Big":9000000000,"Ratio":0.5})");
    // Prepares the answer that the fake provider gives for this key, which must be in place before
    // the fetch begins.
    provider->Script("ABTestId", answer);
    GameLoggerCapture log;
    auto fetch = service->Fetch({}, {}, {std::vector<std::string>{"ABTestId"}, std::nullopt, std::nullopt});
    // The fetch completes while the runtime is being run, so the checks below have to wait for it.
    runtime.RunUntil([&] { return fetch.IsCompleted(); }, 10);
    // The test never hands the answer to the config system: it hears of the finished fetch from
    // the service it was created with.
    EXPECT_EQ(system->configSource(), ConfigSource::Live);
    EXPECT_TRUE(log.Contains("[DataXConfigSystem] : New settings loaded this session; update values accordingly."));
    EXPECT_TRUE(log.Contains("[DataXConfigSystem] : Loaded remote config."));

    EXPECT_TRUE(system->GetData<bool>("Flag"));
    EXPECT_EQ(system->GetData<int32_t>("Count"), 7);
    // 9000000000 does not fit into 32 bits, so this shows that the value is not narrowed on the
    // way.
    EXPECT_EQ(system->GetData<int64_t>("Big"), 9000000000);
    EXPECT_EQ(system->GetData<float>("Ratio"), 0.5f);
    EXPECT_EQ(system->GetData<std::string>("ABTestId"), "b");
    // An unknown key does not throw. It gives the default of the type asked for, 0 or an empty
    // text.
    EXPECT_EQ(system->GetData<int32_t>("Missing"), 0);
    EXPECT_EQ(system->GetData<std::string>("Missing"), "");
    // Here the type is refused, not the key: the same value was read as a float above, but asking
    // for a double throws.
    EXPECT_THROW(system->GetData<double>("Ratio"), platform::ArgumentOutOfRangeException);
    EXPECT_TRUE(log.Contains("[DataXConfigSystem] : Could not find key \"Ratio\"."));
}

}  // namespace quorvex::tests::DataXConfigSystemTest

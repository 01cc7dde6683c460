/*
 * Pushes small JSON documents through the remote-config adaptors and checks which typed records
 * come out, and what survives when part of a document is bad. A test wraps its text with Doc,
 * hands it to PushData, then reads back records, length, availability, change count and log lines.
 * The sheet tests expect one record per adaptor, with bad values replaced one at a time from a
 * built-in record. The row tests expect tables, where a missing section, a null row and a bad
 * value each end differently. Adaptors keep state between pushes, so the order of pushes within a
 * test is part of what it checks.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/Exceptions.h"
#include "platform/compat/Culture.h"

#include "Data/DataX/ClientDataX.h"
#include "DataSource/Remote/DataX/Adaptors/BaseValuesDataXAdaptor.h"
#include "DataSource/Remote/DataX/Adaptors/ChapterDataXAdaptor.h"
#include "DataSource/Remote/DataX/Adaptors/ExtraEnergyPopUpDataXAdaptor.h"
#include "DataSource/Remote/DataX/Adaptors/GearDataXAdaptor.h"
#include "DataSource/Remote/DataX/Adaptors/GearWeightsDataXAdaptor.h"
#include "DataSource/Remote/DataX/Adaptors/GlobalParametersDataXAdaptor.h"
#include "DataSource/Remote/DataX/Adaptors/LeaderboardDataXAdaptor.h"
#include "DataSource/Remote/DataX/Adaptors/RandomRewardDistributionDCXAdaptor.h"
#include "DataSource/Remote/DataX/Adaptors/RateUsDataXAdaptor.h"
#include "DataSource/Remote/DataX/Adaptors/SKUDataDataXAdaptor.h"
#include "DataSource/Remote/DataX/Adaptors/StoreDataXAdaptor.h"
#include "DataSource/Remote/DataX/GearDataScriptableSource.h"
#include "Utils/Logging/GameLoggerCapture.h"
#include "support/FakeDataSource.h"

using namespace quorvex;

namespace quorvex::tests::DataXAdaptorsTest {

namespace {

// Parses the text into a shared, read-only document, so one parsed copy can go into several
// adaptors, or into the same one more than once.
std::shared_ptr<const IClientData> Doc(const std::string& text) { return std::make_shared<const ClientDataX>(ClientDataX::FromJson(text)); }

// A fragment without outer braces, so callers can edit or cut it before closing it. Two values, "
// TRUE " and " 2 ", carry spaces on purpose to show that padding and letter case do not spoil a
// value. "Daily Case Six Cost" has to stay last, because the missing-parameter case cuts the text
// off just before it.
const std::string GlobalsSheet =
    R"("Globals":{"Is Haptic Function Enabled":" TRUE ","Is Camera Shake Function Enabled":"false",)"
    R"("Is Lucky Chest Wheel Automatic Swipe On":"True","Is Post Processing Enabled":"false","Is Damage Fly Text Enabled":"true",)"
    R"("Should Pull Economy From Remote":"false","Android Ads Enabled":"true","iOS Ads Enabled":"false",)"
    R"("No Ad Timeout Seconds":"0.5","Is Revive Feature Enabled":"true","Revive Tokens Required":" 2 ",)"
    R"("Silver Crate Ads Per Day":"3","Golden Crate Ads Per Day":"1","Silver Crate Reward":"coins:1",)"
    R"("Golden Crate Reward":"gems:2","Daily Case One Reward":"coins:1","Daily Case Two Reward":"coins:2","Daily Case Two Cost":"gems:2",)"
    R"("Daily Case Three Reward":"coins:3","Daily Case Three Cost":"gems:3","Daily Case Four Reward":"coins:4",)"
    R"("Daily Case Four Cost":"gems:4","Daily Case Five Reward":"coins:5","Daily Case Five Cost":"gems:5",)"
    R"("Daily Case Six Reward":"coins:6","Daily Case Six Cost":"gems:6"})";

// Swaps one quoted value in a copy of the sheet and closes the braces: with "Revive Tokens
// Required" and "1.5", the text " 2 " becomes "1.5". The name must stand in the sheet exactly as
// spelt, since the search result is used unchecked, and the new value must hold no quote of its
// own.
std::string WithGlobal(const std::string& name, const std::string& value) {
    std::string sheet = GlobalsSheet;
    const std::string key = "\"" + name + "\":\"";
    // Points just past the value's opening quote; the next quote found from here closes the value,
    // so the difference is the length to replace.
    const size_t at = sheet.find(key) + key.size();
    sheet.replace(at, sheet.find('"', at) - at, value);
    return "{" + sheet + "}";
}

// Counts the change notifications of an adaptor.
template <class TKey, class TVal>
struct Watch {
    // Declared ahead of the subscription, so it is already zero when the handler is registered.
    int changes = 0;
    platform::Subscription subscription;
    // The handler captures this object's address, so a Watch must stay where it was constructed; a
    // copy or move would leave the handler counting into the old object.
    explicit Watch(IDataCollectionSource<TKey, TVal>& source)
        : subscription(source.SubscribeOnDataChanged([this](IDataCollectionSource<TKey, TVal>&) { ++changes; })) {}
};

// Built in place, so the handler's pointer stays good.
template <class TKey, class TVal>
Watch<TKey, TVal> WatchOf(IDataCollectionSource<TKey, TVal>& source) {
    // Returning the unnamed temporary makes C++17 construct it directly in the caller's variable.
    // A named local would only permit that, not guarantee it. The function also deduces key and
    // value types from the adaptor, which a template caller cannot easily spell out.
    return Watch<TKey, TVal>(source);
}

}  // namespace

// Runs the conversion under German, which writes the decimal mark as a comma, so a parser that
// followed the device culture would misread "0.5".
TEST(GlobalParametersDataXAdaptor, ConvertsEveryParameterInvariantlyWhateverTheDeviceCulture) {
    // Has to be in force before the push, and stays so until the test ends.
    platform::Culture::Scope german(*platform::Culture::ForLanguage("de"));
    GlobalParametersDataXAdaptor adaptor;
    GameLoggerCapture log;
    adaptor.PushData(Doc("{" + GlobalsSheet + "}"));
    ASSERT_TRUE(adaptor.IsAvailable());
    // A parameter sheet gives one record and the index does not select anything: -1 works here, as
    // 5 does for the rate-us sheet below.
    const GameGlobalData data = adaptor.GetData(-1);
    // Read from " TRUE ", padded and in capitals.
    EXPECT_TRUE(data.isHapticFunctionEnabled);
    EXPECT_FALSE(data.isCameraShakeFunctionEnabled);
    EXPECT_TRUE(data.isLuckyChestWheelAutomaticSwipeOn);
    EXPECT_FALSE(data.adsEnablediOS);
    EXPECT_EQ(data.noAdTimeoutSeconds, 0.5f);
    // Read from " 2 ", so spaces around a whole number are dropped too.
    EXPECT_EQ(data.reviveTokensRequired, 2);
    EXPECT_EQ(data.silverCrateAdsPerDay, 3);
    EXPECT_EQ(data.goldenCrateReward, "gems:2");
    EXPECT_EQ(data.caseOneReward, "coins:1");
    EXPECT_EQ(data.caseSixCost, "gems:6");
    EXPECT_EQ(adaptor.GetDataCollectionLength(), 1);
    EXPECT_TRUE(log.Contains("[GlobalParametersDataXAdaptor] : Updated data from DataX"));
}

TEST(GlobalParametersDataXAdaptor, ABadValueCostsOnlyItselfWhichTakesItsBuiltInValueAndIsLoggedOnce) {
    // the built-in record a bad remote value falls back to
    auto builtIn = std::make_shared<fakes::OneRecord<GameGlobalData>>();
    // These values differ from what the sheet holds for the same parameters (true against false, 1
    // against 2, 2 against 3, 7.5 against 0.5), so reading one back shows that the sheet's own
    // value is not in the record.
    builtIn->record.isPostProcessingEnabled = true;
    builtIn->record.reviveTokensRequired = 1;
    builtIn->record.silverCrateAdsPerDay = 2;
    builtIn->record.noAdTimeoutSeconds = 7.5f;
    builtIn->record.silverCrateReward = "gearweight:silver_crate";
    builtIn->record.caseSixCost = "coins:3000";
    // One bad document, a piece of text its single error line must contain, and a check that the
    // affected field holds the built-in value.
    struct Case {
        const char* name;
        std::string document;
        const char* logged;
        std::function<bool(const GameGlobalData&)> tookBuiltIn;
    };
    // The first case drops the sheet's last entry and closes both objects by hand. Some later
    // values parse but break a limit: "-3" is a whole number below zero, "1e38" fits a float yet
    // lies past the accepted range, and 9223372036854775807 is the largest signed 64-bit number
    // yet is refused as an amount. 3000000000 does not fit a signed 32-bit count, whose top is
    // 2147483647.
    const Case cases[] = {
        {"a missing parameter", "{" + GlobalsSheet.substr(0, GlobalsSheet.find(",\"Daily Case Six Cost\"")) + "}}",
         "Globals \"Daily Case Six Cost\" = \"\" is missing", [](const GameGlobalData& d) { return d.caseSixCost == "coins:3000"; }},
        {"a switch of another word", WithGlobal("Is Post Processing Enabled", "yes"), "\"Is Post Processing Enabled\" = \"yes\"",
         [](const GameGlobalData& d) { return d.isPostProcessingEnabled; }},
        {"a whole number with a fraction", WithGlobal("Revive Tokens Required", "1.5"), "\"Revive Tokens Required\" = \"1.5\"",
         [](const GameGlobalData& d) { return d.reviveTokensRequired == 1; }},
        {"a negative count", WithGlobal("Silver Crate Ads Per Day", "-3"), "\"Silver Crate Ads Per Day\" = \"-3\" is out of range",
         [](const GameGlobalData& d) { return d.silverCrateAdsPerDay == 2; }},
        {"a count past 32 bits", WithGlobal("Silver Crate Ads Per Day", "3000000000"), "\"3000000000\"",
         [](const GameGlobalData& d) { return d.silverCrateAdsPerDay == 2; }},
        {"a number with a comma", WithGlobal("No Ad Timeout Seconds", "0,5x"), "\"0,5x\"",
         [](const GameGlobalData& d) { return d.noAdTimeoutSeconds == 7.5f; }},
        {"a number past its range", WithGlobal("No Ad Timeout Seconds", "1e38"), "\"1e38\" is out of range",
         [](const GameGlobalData& d) { return d.noAdTimeoutSeconds == 7.5f; }},
        {"a reward that is no resource", WithGlobal("Silver Crate Reward", "-1"), "\"Silver Crate Reward\" = \"-1\" does not read",
         [](const GameGlobalData& d) { return d.silverCrateReward == "gearweight:silver_crate"; }},
        {"a reward past the largest amount", WithGlobal("Silver Crate Reward", "coins:9223372036854775807"), "9223372036854775807",
         [](const GameGlobalData& d) { return d.silverCrateReward == "gearweight:silver_crate"; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Log and adaptor are new for each case, so the error count below belongs to this case
        // alone.
        GameLoggerCapture log;
        GlobalParametersDataXAdaptor adaptor;
        // Set before the first push, the order that the tests with a fallback all follow.
        adaptor.SetBuiltIn(builtIn);
        // Applied twice, as the cached and then the live copy of one document are: one line.
        adaptor.PushData(Doc(c.document));
        adaptor.PushData(Doc(c.document));
        ASSERT_TRUE(adaptor.IsAvailable());
        const GameGlobalData data = adaptor.GetData(0);
        EXPECT_TRUE(c.tookBuiltIn(data));
        EXPECT_EQ(data.goldenCrateReward, "gems:2") << "the rest of the sheet applies";
        EXPECT_EQ(data.goldenCrateAdsPerDay, 1);
        const auto errors = log.Messages(LogLevel::Error);
        // Two pushes of the same bad document must leave one error, not two. It is an ASSERT
        // because the next line reads errors[0], which needs a non-empty list.
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(c.logged), std::string::npos) << errors[0];
    }
}

// The first parameter acts as the test for the whole sheet. A later one that is missing costs only
// itself, as the test above shows, but without the first the adaptor gives up.
TEST(ParameterSheetAdaptors, AMissingFirstParameterMarksTheAdaptorFailedForGood) {
    GameLoggerCapture log;
    GlobalParametersDataXAdaptor globals;
    Watch<int32_t, GameGlobalData> watch(globals);
    // The section exists and holds a good value, but lacks "Is Haptic Function Enabled", the first
    // parameter.
    globals.PushData(Doc(R"({"Globals":{"Silver Crate Ads Per Day":"3"}})"));
    // The change is raised even though the push failed, so a subscriber must ask IsAvailable and
    // not take the notification as proof of data.
    EXPECT_EQ(watch.changes, 1);
    EXPECT_FALSE(globals.IsAvailable());
    EXPECT_TRUE(log.Contains("[GlobalParametersDataXAdaptor] : Could not locate required keys in globals"));
    // The complete sheet is refused both before and after ResetData, so the failed mark outlives a
    // reset. BaseValuesDataXAdaptor behaves differently and recovers with the next good document.
    globals.PushData(Doc("{" + GlobalsSheet + "}"));
    globals.ResetData();
    globals.PushData(Doc("{" + GlobalsSheet + "}"));
    EXPECT_FALSE(globals.IsAvailable());

    ExtraEnergyPopUpDataXAdaptor energy;
    energy.PushData(Doc(R"({"ExtraEnergyPopUp":{}})"));
    EXPECT_FALSE(energy.IsAvailable());
    EXPECT_TRUE(log.Contains("[ExtraEnergyPopUpDataXAdaptor] : Could not locate required keys in extraEnergyPopUp"));
    RateUsDataXAdaptor rateUs;
    rateUs.PushData(Doc(R"({"RateUs":{}})"));
    EXPECT_FALSE(rateUs.IsAvailable());
    EXPECT_TRUE(log.Contains("[RateUsDataXAdaptor] : Could not locate required keys in rateUs"));

    // Drops the lines of the three adaptors above, so the empty-log check speaks for the
    // leaderboard alone, which fails without a message.
    log.Clear();
    LeaderboardDataXAdaptor leaderboard;
    leaderboard.PushData(Doc(R"({"Leaderboard":{}})"));
    EXPECT_FALSE(leaderboard.IsAvailable());
    EXPECT_TRUE(log.Lines().empty());
}

TEST(ParameterSheetAdaptors, SheetsConvertIntoTheirRecords) {
    ExtraEnergyPopUpDataXAdaptor energy;
    // "TRUE" in capitals and "+5" with a leading plus are deliberate: both must convert.
    energy.PushData(Doc(R"({"ExtraEnergyPopUp":{"IsExtraEnergyEnabled":"TRUE","FirstPanelReward":"5","SecondPanelReward":"20",)"
                        R"("FirstPanelAvailableUses":"3","SecondPanelAvailableUses":"1","FirstPanelFirstTierCost":"10",)"
                        R"("PlayGameEnergyCost":"+5","MinutesToRefillEnergy":"12","EnergyRefillAmount":"1"}})"));
    const ExtraEnergyPopUpData e = energy.GetData(0);
    EXPECT_TRUE(e.IsExtraEnergyEnabled);
    EXPECT_EQ(e.SecondPanelReward, 20);
    EXPECT_EQ(e.PlayGameEnergyCost, 5);
    EXPECT_EQ(e.EnergyRefillAmount, 1);

    RateUsDataXAdaptor rateUs;
    // The negative-popup name has a small "is" where its neighbours have "Is". Names are matched
    // by exact case, which the second push below relies on.
    rateUs.PushData(Doc(R"({"RateUs":{"Is Rate Us Enabled Android":"true","Is Rate Us Enabled IOS":"false",)"
                        R"("Rate Us Coin Reward Allowance":"50","Cooldown After Main Popup Is Skipped":"72",)"
                        R"("Cooldown After Positive Popup Is Skipped":"720","Cooldown After Negative Popup is Skipped":"336"}})"));
    EXPECT_EQ(rateUs.GetData(5).cooldownAfterNegativeRatingSkipped, 336);
    EXPECT_EQ(rateUs.GetData(5).cooldownAfterPositiveRatingSkipped, 720);
    EXPECT_EQ(rateUs.GetDataCollectionLength(), 1);
    // A misspelt name is a missing one: without a built-in record its value is the record's default.
    rateUs.PushData(Doc(R"({"RateUs":{"Is Rate Us Enabled Android":"true","Is Rate Us Enabled IOS":"false",)"
                        R"("Rate Us Coin Reward Allowance":"50","Cooldown After Main Popup Is Skipped":"72",)"
                        R"("Cooldown After Positive Popup Is Skipped":"720","Cooldown After Negative Popup Is Skipped":"336"}})"));
    // The earlier push had stored 336 here. Getting 0 shows that a push builds a new record and
    // does not carry old values over.
    EXPECT_EQ(rateUs.GetData(0).cooldownAfterNegativeRatingSkipped, 0);
    EXPECT_EQ(rateUs.GetData(0).cooldownAfterMainPopupIsSkipped, 72);

    LeaderboardDataXAdaptor leaderboard;
    leaderboard.PushData(Doc(R"({"Leaderboard":{"Is Leaderboard Enabled":"true","Global Leaderboard Max Entries":"100",)"
                             R"("Local Leaderboard Max Entries":"50","Is Weekly Rewards Enabled":"false","Weekly Reward Tier 1":"gems:1",)"
                             R"("Weekly Reward Tier 2":"gems:2","Weekly Reward Tier 3":"gems:3","Weekly Reward Tier 1 Count":"3",)"
                             R"("Weekly Reward Tier 2 Count":"7","Weekly Reward Tier 3 Count":"40"}})"));
    EXPECT_EQ(leaderboard.GetData(0).weeklyRewardTier3, "gems:3");
    EXPECT_EQ(leaderboard.GetData(0).weeklyRewardTier2Count, 7);
}

TEST(RowAdaptors, RowsConvertInDocumentOrder) {
    // One document serves five adaptors, each reading its own section. It mixes in null fields, a
    // chapter with nothing but a name, and a number given as text ("80") beside a plain one
    // (4.99).
    const auto document = Doc(
        R"({"Store":[{"Internal_ID":"a","SKU":"s","iOS_ID":"i","GPlay_ID":"g","ResourceString":"gems:1","PurchaseValue":"80"}],)"
        R"("SKU":[{"Sku":"s","AppleSKU":"as","GoogleSKU":"gs","UsdPrice":4.99}],)"
        R"("Chapters":[{"MapName":"Forest 1","MetaBgAssetId":"m","QuorvexBgAssetId":"q","Req1Reward":"coins:1","Req2Reward":"",)"
        R"("Req3Reward":"gems:3","TitleKey":"t","DescriptionKey":"d","NewEnemies":null},{"MapName":"Forest 2"}],)"
        R"("GearData":[{"GeneralId":"axe","GearType":"Weapon","TitleKeys":["A"],"MythicalTitleKeys":null},)"
        R"({"GeneralId":"cap","GearType":"Hat","TitleKeys":["C"]}],)"
        R"("GearWeightsData":[{"CategoryName":"crate","rarities":{"common":2,"epic":1},"elementTypes":{"acid":3}}]})");
    StoreDataXAdaptor store;
    store.PushData(document);
    ASSERT_EQ(store.GetDataCollectionLength(), 1);
    EXPECT_EQ(store.GetData(0)->purchaseValue, 80);
    EXPECT_EQ(store.GetData(0)->resourceString, "gems:1");
    EXPECT_EQ(store.GetData(0), store.GetData(0)) << "one shared entry";
    // The table has one row, so index 1 is the first one past the end.
    EXPECT_THROW(store.GetData(1), platform::IndexOutOfRangeException);

    SKUDataDataXAdaptor sku;
    sku.PushData(document);
    EXPECT_EQ(sku.GetData(0).GoogleSKU, "gs");
    // Exact comparison works because both sides are 4.99 rounded to the nearest float.
    EXPECT_EQ(sku.GetData(0).UsdPrice, 4.99f);

    ChapterDataXAdaptor chapters;
    chapters.PushData(document);
    ASSERT_EQ(chapters.GetDataCollectionLength(), 2);
    EXPECT_EQ(chapters.GetData(0).chapterName, "Forest 1");
    EXPECT_EQ(chapters.GetData(0).quorvexBgAssetId, "q");
    EXPECT_EQ(chapters.GetData(0).req3Reward, "gems:3");
    // This row names no other field and still counts as a chapter.
    EXPECT_EQ(chapters.GetData(1).chapterName, "Forest 2");

    GearDataXAdaptor gear;
    gear.PushData(document);
    EXPECT_EQ(gear.GetData("axe").titleKeys, std::vector<std::string>{"A"});
    // Gear can be read by id or by position, and position follows the document's row order.
    EXPECT_EQ(gear.GetDataByIndex(1).generalId, "cap");
    EXPECT_THROW(gear.GetData("bow"), platform::KeyNotFoundException);
    EXPECT_TRUE(gear.Contains("axe"));
    EXPECT_FALSE(gear.Contains("bow"));

    GearWeightsDataXAdaptor weights;
    weights.PushData(document);
    EXPECT_EQ(weights.GetData("crate").rarity.epic, 1.0f);
    EXPECT_EQ(weights.GetData("crate").element.acid, 3.0f);
    // Absent from "elementTypes", so the weight reads as zero and not as an error.
    EXPECT_EQ(weights.GetData("crate").element.fire, 0.0f);
    EXPECT_TRUE(weights.Contains("crate"));
    EXPECT_FALSE(weights.Contains("golden_crate"));
}

TEST(RowAdaptors, AMissingSectionKeepsTheTableAndABadRowLeavesTheRowsBeforeIt) {
    const auto good = Doc(R"({"Chapters":[{"MapName":"A"},{"MapName":"B"}],"GearData":[{"GeneralId":"axe"},{"GeneralId":"cap"}],)"
                          R"("GearWeightsData":[{"CategoryName":"crate"}],"Store":[{"PurchaseValue":1}],"SKU":[{"Sku":"s"}]})");
    // Each section, or its absence, tests another path: an empty chapter list, a gear id used
    // twice, a weights row with an empty name after a good one, and no "Store" or "SKU" at all.
    const auto repeated = Doc(R"({"Chapters":[],"GearData":[{"GeneralId":"bow","GearType":"Weapon","TitleKeys":["B"]},)"
                              R"({"GeneralId":"bow","GearType":"Hat","TitleKeys":["H"]}],)"
                              R"("GearWeightsData":[{"CategoryName":"x","rarities":{"common":1},"elementTypes":{"acid":1}},)"
                              R"({"CategoryName":""}]})");
    ChapterDataXAdaptor chapters;
    GearDataXAdaptor gear;
    GearWeightsDataXAdaptor weights;
    StoreDataXAdaptor store;
    SKUDataDataXAdaptor sku;
    // The list type is spelt out because pointers to five different classes give the compiler no
    // common type to deduce.
    for (IDataAdaptor* adaptor : std::initializer_list<IDataAdaptor*>{&chapters, &gear, &weights, &store, &sku}) {
        adaptor->PushData(good);
    }

    // A repeated gear id costs only the later row.
    gear.PushData(repeated);
    // The new document replaces the old table, so "axe" and "cap" are gone. Of the two "bow" rows
    // the first wins, which is why the type below is "Weapon" and not "Hat".
    EXPECT_EQ(gear.GetDataCollectionLength(), 1);
    EXPECT_EQ(gear.GetData("bow").gearType, "Weapon");
    EXPECT_THROW(gear.GetData("axe"), platform::KeyNotFoundException);
    EXPECT_TRUE(gear.IsAvailable());
    // An empty name ends the push with an exception, unlike a repeated gear id, which is skipped.
    EXPECT_THROW(weights.PushData(repeated), platform::ArgumentNullException);
    EXPECT_EQ(weights.GetDataCollectionLength(), 1);
    // The length was 1 before the failed push as well, so reading "x" is what proves the old
    // "crate" row gave way to the new document's first row.
    EXPECT_EQ(weights.GetData("x").rarity.common, 1.0f);
    // With no section the exception comes before the old table is touched, so its row survives. A
    // bad row further in, as with the weights above, comes too late for that.
    EXPECT_THROW(store.PushData(repeated), platform::NullReferenceException);
    EXPECT_EQ(store.GetDataCollectionLength(), 1) << "no section: the table stays";
    EXPECT_THROW(sku.PushData(repeated), platform::NullReferenceException);
    EXPECT_EQ(sku.GetDataCollectionLength(), 1);
    chapters.PushData(repeated);
    EXPECT_EQ(chapters.GetDataCollectionLength(), 0) << "an empty section is a good, empty table";

    ChapterDataXAdaptor fresh;
    // The document has a section, but not this adaptor's, and there is no earlier table to keep.
    EXPECT_THROW(fresh.PushData(Doc(R"({"Store":[]})")), platform::NullReferenceException);
    EXPECT_FALSE(fresh.IsAvailable());
}

namespace {

// A section with the rows first, null, last: the push fails at the null row, naming it, and the
// adaptor holds the first row alone. Fresh, it stays unavailable; once filled, it stays available.
template <class Adaptor>
void ExpectANullRowToEndTheUpdate(const std::string& section, const std::string& first, const std::string& last) {
    SCOPED_TRACE(section);
    // For "Store" this gives {"Store":[first,last]}, and the broken twin has null between the two.
    // The null is therefore row 1, counting from zero, as the expected message says.
    const auto good = Doc("{\"" + section + "\":[" + first + "," + last + "]}");
    const auto broken = Doc("{\"" + section + "\":[" + first + ",null," + last + "]}");
    // Catches the exception by hand, not with EXPECT_THROW, so that the message can be checked
    // along with the type.
    const auto pushBroken = [&](Adaptor& adaptor) {
        try {
            adaptor.PushData(broken);
            ADD_FAILURE() << "the push went through";
        } catch (const platform::NullReferenceException& e) {
            EXPECT_EQ(e.Message(), "Row 1 of \"" + section + "\" is null.");
        }
    };

    Adaptor fresh;
    pushBroken(fresh);
    EXPECT_FALSE(fresh.IsAvailable()) << "readers stay on the built-in values";
    // Length and availability are separate: the first row is already in the table although the
    // adaptor never became available.
    EXPECT_EQ(fresh.GetDataCollectionLength(), 1);

    Adaptor adaptor;
    // Subscribed before the good push, so that push is the one change counted. WatchOf works out
    // the key type, which is a number for some of these adaptors and a string for others.
    auto watch = WatchOf(adaptor);
    adaptor.PushData(good);
    ASSERT_EQ(adaptor.GetDataCollectionLength(), 2);
    pushBroken(adaptor);
    EXPECT_TRUE(adaptor.IsAvailable());
    // Down from 2: the old rows were cleared before the null row was reached, and the failed push
    // does not bring them back.
    EXPECT_EQ(adaptor.GetDataCollectionLength(), 1);
    EXPECT_EQ(watch.changes, 1) << "a failed push raises no change";
}

}  // namespace

TEST(RowAdaptors, ANullRowFailsOnlyItsAdaptorWithTheRowsBeforeIt) {
    ExpectANullRowToEndTheUpdate<StoreDataXAdaptor>("Store", R"({"Internal_ID":"a","PurchaseValue":1})", R"({"Internal_ID":"c"})");
    ExpectANullRowToEndTheUpdate<SKUDataDataXAdaptor>("SKU", R"({"Sku":"a"})", R"({"Sku":"c"})");
    ExpectANullRowToEndTheUpdate<ChapterDataXAdaptor>("Chapters", R"({"MapName":"a"})", R"({"MapName":"c"})");
    // The weights are above zero on purpose. A table with unusable weights is replaced or dropped,
    // as the last test shows, and that would upset the row counts.
    ExpectANullRowToEndTheUpdate<GearWeightsDataXAdaptor>("GearWeightsData",
                                                          R"({"CategoryName":"a","rarities":{"rare":1},"elementTypes":{"fire":1}})",
                                                          R"({"CategoryName":"c","rarities":{"rare":1},"elementTypes":{"fire":1}})");
    // For the same reason these rows need a non-zero step and at least one value.
    ExpectANullRowToEndTheUpdate<RandomRewardDistributionDCXAdaptor>("RandomDistribution", R"({"weightName":"a","step":10,"values":[1]})",
                                                                     R"({"weightName":"c","step":10,"values":[1]})");

    ChapterDataXAdaptor chapters;
    chapters.PushData(Doc(R"({"Chapters":[{"MapName":"Forest"},{"MapName":"Desert"}]})"));
    // "Forest" and "Desert" are cleared, "Jungle" is stored, then the null row throws.
    EXPECT_THROW(chapters.PushData(Doc(R"({"Chapters":[{"MapName":"Jungle"},null]})")), platform::NullReferenceException);
    EXPECT_EQ(chapters.GetData(0).chapterName, "Jungle") << "the rows before the null one are the new document's";
}

TEST(RandomRewardDistributionDCXAdaptor, ReadsByNameFallsBackToTheFirstAndNeedsItsSection) {
    GameLoggerCapture log;
    RandomRewardDistributionDCXAdaptor adaptor;
    EXPECT_EQ(adaptor.GetDataCollectionLength(), 0);
    // An unknown name falls back to the first table, and an empty adaptor has no first table to
    // give.
    EXPECT_THROW(adaptor.GetData("any"), platform::InvalidOperationException);

    EXPECT_THROW(adaptor.PushData(Doc(R"({"Globals":{}})")), platform::NullReferenceException);
    EXPECT_FALSE(adaptor.IsAvailable()) << "no section: readers stay on the built-in source";

    adaptor.PushData(Doc(R"({"RandomDistribution":[{"weightName":"a","step":10,"values":[1,2]},{"weightName":"b","step":5,"values":[3]}]})"));
    EXPECT_TRUE(adaptor.IsAvailable());
    EXPECT_EQ(adaptor.GetData("b").step, 5);
    // No table is called "zzz", so the first one, "a", answers. Gear lookups differ: there an
    // unknown id throws.
    EXPECT_EQ(adaptor.GetData("zzz").values, (std::vector<uint16_t>{1, 2}));
    EXPECT_EQ(adaptor.GetDataCollectionLength(), 2);
    EXPECT_TRUE(log.Contains("RandomRewardDistributionDCXAdaptor Updated data from DCX - 2 entries"));

    EXPECT_THROW(adaptor.PushData(Doc(R"({"Store":[]})")), platform::NullReferenceException);
    EXPECT_EQ(adaptor.GetData("b").step, 5) << "the last good table stays";
    // A repeated name throws here, whereas a repeated gear id costs only the later row.
    EXPECT_THROW(adaptor.PushData(Doc(R"({"RandomDistribution":[{"weightName":"a"},{"weightName":"a"}]})")),
                 platform::ArgumentException);
}

TEST(BaseValuesDataXAdaptor, FailsWithoutItsSectionUntilADocumentBringsItAgain) {
    GameLoggerCapture log;
    BaseValuesDataXAdaptor adaptor;
    // Reading before the first push gives a record with empty optionals and does not throw, so
    // callers must test has_value before using the maps.
    EXPECT_FALSE(adaptor.GetData("1-1").BaseEnemyHealthValues.has_value());
    const auto with = Doc(R"({"BaseValues":{"1-1":{"BaseEnemyHealthValues":{"slime":10},"BaseEnemyAttackValues":{"slime":2}}}})");
    adaptor.PushData(with);
    EXPECT_TRUE(adaptor.IsAvailable());
    EXPECT_EQ(adaptor.GetData("1-1").BaseEnemyAttackValues->at("slime"), 2.0f);
    EXPECT_FALSE(adaptor.GetData("9-9").BaseEnemyHealthValues.has_value());

    // A missing section does not throw in this adaptor: it logs a line and turns the adaptor
    // unavailable, even after an earlier good push.
    adaptor.PushData(Doc(R"({"Globals":{}})"));
    EXPECT_FALSE(adaptor.IsAvailable());
    EXPECT_TRUE(log.Contains("[BaseValuesDataXAdaptor] : Could not locate BaseValues in remote config"));
    // The same document brings it back, so this failure is not permanent as it is for the globals
    // sheet.
    adaptor.PushData(with);
    EXPECT_TRUE(adaptor.IsAvailable());
}

TEST(BaseValuesDataXAdaptor, AnUnplayableValueDropsItsEnemysPairSoTheBuiltInPairServes) {
    GameLoggerCapture log;
    BaseValuesDataXAdaptor adaptor;
    // Health is unusable for three enemies: zero for "slime", negative for "dog", far too large
    // for "bat". Their attack values are fine, yet go too, so that health and attack for one enemy
    // come from the same source. "rat" has 8 and 3 and stays.
    adaptor.PushData(Doc(R"({"BaseValues":{"1-1":{"BaseEnemyHealthValues":{"slime":0,"dog":-50,"bat":1e38,"rat":8},)"
                         R"("BaseEnemyAttackValues":{"slime":2,"dog":2,"bat":1,"rat":3}}}})"));
    const BaseValuesData values = adaptor.GetData("1-1");
    EXPECT_EQ(*values.BaseEnemyHealthValues, (std::map<std::string, float>{{"rat", 8.0f}}));
    EXPECT_EQ(*values.BaseEnemyAttackValues, (std::map<std::string, float>{{"rat", 3.0f}}));
    EXPECT_TRUE(log.Contains("BaseValues \"1-1 BaseEnemyHealthValues dog\" = \"-50\" is no playable value"));
    // One line for each bad health value; the attack values dropped along with them are not
    // logged.
    EXPECT_EQ(log.Messages(LogLevel::Error).size(), 3u);
}

TEST(DataAdaptorBase, PushesAndResetsRaiseTheChangeAndAnAbsentDocumentDoesNothing) {
    SKUDataDataXAdaptor adaptor;
    Watch<int32_t, SKUData> watch(adaptor);
    // A null document leaves the adaptor as it was and raises no change.
    adaptor.PushData(nullptr);
    EXPECT_EQ(watch.changes, 0);
    EXPECT_FALSE(adaptor.IsAvailable());
    // An empty section is still a valid table, so the adaptor becomes available with no rows.
    adaptor.PushData(Doc(R"({"SKU":[]})"));
    EXPECT_TRUE(adaptor.IsAvailable());
    adaptor.ResetData();
    EXPECT_FALSE(adaptor.IsAvailable());
    // One change from the push and one from the reset.
    EXPECT_EQ(watch.changes, 2);
}

TEST(RowAdaptors, ABadValueOfARowTakesItsBuiltInValueAndTheOtherRowsApply) {
    GameLoggerCapture log;
    auto chapterTable = std::make_shared<fakes::DataTable<int32_t, ChapterData>>();
    // The fallback is found by row position, not by name: remote row 0 is "Jungle" and still
    // borrows from "Forest" here.
    chapterTable->rows[0] = {"Forest", "forest_meta", "forest_level", "coins:200", "gems:5", "", "T", "D"};
    ChapterDataXAdaptor chapters;
    chapters.SetBuiltIn(chapterTable);
    // Three of the six values are bad: a path where an asset id belongs, an amount that is no
    // number, and an amount past the limit. The good ones around them must survive.
    chapters.PushData(Doc(R"({"Chapters":[{"MapName":"Jungle","MetaBgAssetId":"../../Settings/kits","QuorvexBgAssetId":"jungle",)"
                          R"("Req1Reward":"coins:lots","Req2Reward":"coins:9223372036854775807","Req3Reward":"gems:1"}]})"));
    const ChapterData chapter = chapters.GetData(0);
    EXPECT_EQ(chapter.chapterName, "Jungle");
    EXPECT_EQ(chapter.metaBgAssetId, "forest_meta") << "a path is no asset id";
    EXPECT_EQ(chapter.quorvexBgAssetId, "jungle");
    EXPECT_EQ(chapter.req1Reward, "coins:200");
    EXPECT_EQ(chapter.req2Reward, "gems:5") << "an amount no wallet can hold";
    EXPECT_EQ(chapter.req3Reward, "gems:1");
    EXPECT_TRUE(log.Contains("Chapters \"row 0 Req1Reward\" = \"coins:lots\""));

    // Gear rows without their fields, or null, cost only themselves; a shipped gear keeps its row.
    auto gearTable = std::make_shared<GearDataScriptableSource>();
    gearTable->_data.Set("axe", {"axe", "Weapon", {"AXE"}, {}});
    gearTable->_data.Set("cap", {"cap", "Hat", {"CAP"}, {}});
    GearDataXAdaptor gear;
    gear.SetBuiltIn(gearTable);
    // Five rows, of which "bow" alone is complete. Row 0 has a known id but null fields, row 1 is
    // null, row 2 has a null id and row 3 has a path for an id. The null row does not throw here,
    // unlike in the other row adaptors.
    gear.PushData(Doc(R"({"GearData":[{"GeneralId":"axe","GearType":null,"TitleKeys":null},null,{"GeneralId":null},)"
                      R"({"GeneralId":"../x","GearType":"Hat","TitleKeys":["X"]},{"GeneralId":"bow","GearType":"Weapon","TitleKeys":["BOW"]}]})"));
    EXPECT_EQ(gear.GetData("axe").titleKeys, std::vector<std::string>{"AXE"});
    EXPECT_EQ(gear.GetData("cap").gearType, "Hat");
    EXPECT_EQ(gear.GetData("bow").titleKeys, std::vector<std::string>{"BOW"});
    // "axe" filled from the built-in row, "cap" kept although the document never names it, and
    // "bow" from the document.
    EXPECT_EQ(gear.GetDataCollectionLength(), 3);
    EXPECT_TRUE(log.Contains("GearData \"row 3 GeneralId\" = \"../x\""));

    // A table no draw can pick from takes the built-in one of its name, or is dropped without one.
    auto distributionTable = std::make_shared<fakes::DataTable<std::string, RandomRewardDistributionData>>();
    distributionTable->rows["coins"] = {10, {1, 2}};
    RandomRewardDistributionDCXAdaptor distributions;
    distributions.SetBuiltIn(distributionTable);
    // "coins" has no values and takes the built-in {1, 2}. "gems" has a step of zero and no
    // built-in table, so it is dropped. "keys" is kept, since a zero among its values does no harm
    // while 3 can still be drawn.
    distributions.PushData(Doc(R"({"RandomDistribution":[{"weightName":"coins","step":10,"values":[]},)"
                               R"({"weightName":"gems","step":0,"values":[5]},{"weightName":"keys","step":5,"values":[0,3]}]})"));
    EXPECT_EQ(distributions.GetData("coins").values, (std::vector<uint16_t>{1, 2}));
    EXPECT_EQ(distributions.GetDataCollectionLength(), 2) << "gems has no built-in table";
    EXPECT_EQ(distributions.GetData("keys").step, 5);

    auto weightTable = std::make_shared<fakes::DataTable<std::string, GearWeightsData>>();
    weightTable->rows["crate"].rarity.common = 1;
    weightTable->rows["crate"].element.fire = 1;
    GearWeightsDataXAdaptor weights;
    weights.SetBuiltIn(weightTable);
    // The rarities of "crate" add up to zero, so nothing could be drawn and the built-in weights
    // serve. Those of "skewed" add up to 1, yet the single -5 is enough to reject the table, and
    // no built-in one has its name.
    weights.PushData(Doc(R"({"GearWeightsData":[{"CategoryName":"crate","rarities":{"common":0},"elementTypes":{"acid":3}},)"
                         R"({"CategoryName":"skewed","rarities":{"common":-5,"rare":6},"elementTypes":{"acid":1}}]})"));
    EXPECT_EQ(weights.GetData("crate").rarity.common, 1.0f);
    EXPECT_EQ(weights.GetDataCollectionLength(), 1) << "a weight below nothing drops its table";
}

}  // namespace quorvex::tests::DataXAdaptorsTest

/*
 * Calls the static reporting functions of GameAnalyticsExtension on a fake funnel and reads back
 * what they sent. The fake records each call under a name whose prefix tells how it went out:
 * event, immediate or attribution. Tests compare the whole list of names first, which also catches
 * extra calls, and then the property keys and values of single calls. Key lists are compared in
 * order, so moving a property inside a reporter breaks a test even when its value is right. A
 * fresh funnel is used wherever earlier calls would disturb the indices.
 */
#include "Game/GameAnalyticsSystem/Funnel/GameAnalyticsExtension.h"

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Exceptions.h"

#include "GameAnalyticsTestDoubles.h"
#include "Resource/AllowanceResourceItem.h"
#include "Resource/SimpleResourceGroup.h"
#include "Resource/SimpleResourceItem.h"
#include "Utils/Logging/GameLoggerCapture.h"
#include "support/FakeGameAnalytics.h"

using namespace quorvex;
namespace quorvex::tests::GameAnalyticsExtensionTest {

using quorvex::analytics_tests::ScriptedConverter;
using GAE = GameAnalyticsExtension;

namespace {

// Returns the keys in the map's own iteration order. The expected lists are not alphabetical, so
// they pin the order in which a reporter writes its properties.
std::vector<std::string> CatalogueKeys(const AnyMap& properties) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : properties) keys.push_back(key);
    return keys;
}

// Everything but the chapter index is fixed, so differences between cases come from the index or
// from the reporter's other arguments.
LevelStartAnalyticsData LevelAt(int32_t chapterIndex) {
    LevelStartAnalyticsData data;
    data.isLiveChapter = true;
    data.tryCount = 2;
    data.chapterIndex = chapterIndex;
    data.difficulty = "Hard";
    data.pityReason = LevelPityReason::AttemptCount;
    data.completionReward = 500;
    return data;
}

std::shared_ptr<IResourceItem> CatalogueItem(std::shared_ptr<IResourceItem> item, ResourceType type, int64_t amount) {
    // The cast is unchecked, so the item passed in must derive from ResourceItemBase. It is needed
    // to reach SetResourceType, while the amount is set through the interface.
    auto* base = static_cast<ResourceItemBase*>(item.get());
    base->SetResourceType(type);
    item->SetAmount(amount);
    return item;
}

}  // namespace

TEST(GameAnalyticsExtensionTest, TheLevelStartPropertiesCountMapsAndChaptersFromOne) {
    struct Case {
        int32_t index;
        int32_t map;
        int32_t chapter;
    };
    // A map holds three chapters and both numbers count from 1. Index 7 gives 7 / 3 = 2, so map 3,
    // and 7 % 3 = 1, so chapter 2. Indices 2 and 3 sit on either side of a map boundary: the last
    // chapter of map 1 and the first of map 2.
    for (const Case c : {Case{7, 3, 2}, Case{0, 1, 1}, Case{2, 1, 3}, Case{3, 2, 1}}) {
        SCOPED_TRACE(c.index);
        fakes::GameAnalytics funnel;
        const auto data = LevelAt(c.index);
        GAE::ReportLevelStart(funnel, &data, true);
        ASSERT_EQ(funnel.CallNames(), (std::vector<std::string>{"event chapter start"}));
        const AnyMap& properties = funnel.calls[0].properties;
        EXPECT_EQ(CatalogueKeys(properties), (std::vector<std::string>{"is_live_chapter", "chapter_try_count", "map_index", "chapter_index",
                                                                       "chapter_difficulty", "is_tutorial_level", "pity_reason", "is_trial"}));
        // any_cast needs the exact stored type, so this also fixes the property as a 32-bit
        // integer; a 64-bit one would throw.
        EXPECT_EQ(std::any_cast<int32_t>(properties.at("map_index")), c.map);
        EXPECT_EQ(std::any_cast<int32_t>(properties.at("chapter_index")), c.chapter);
        // The pity reason travels as the name of the enum value, not as its number.
        EXPECT_EQ(std::any_cast<std::string>(properties.at("pity_reason")), "AttemptCount");
        EXPECT_TRUE(std::any_cast<bool>(properties.at("is_trial")));
    }
    fakes::GameAnalytics funnel;
    // A null record is allowed for both start and resume, and makes them do nothing.
    GAE::ReportLevelStart(funnel, nullptr, false);
    GAE::ReportLevelResume(funnel, nullptr, 3.0f);
    EXPECT_TRUE(funnel.calls.empty()) << "no level-start record, no report";
}

TEST(GameAnalyticsExtensionTest, OnlyAWonClaimableChapterAlsoSendsTheAttributionEventWithItsZeroBasedIndex) {
    struct Case {
        const char* name;
        LevelResult result;
        bool claimable;
        std::vector<std::string> reports;
    };
    // Winning and being claimable are both needed for the attribution event. The middle case drops
    // one condition and the last case the other, and each leaves just the chapter end event.
    const Case cases[] = {
        {"won and claimable", LevelResult::CompleteWin, true, {"event chapter end", "attribution sng_chapter_complete"}},
        {"won, not claimable", LevelResult::CompleteWin, false, {"event chapter end"}},
        {"lost", LevelResult::CompleteLose, true, {"event chapter end"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fakes::GameAnalytics funnel;
        const auto data = LevelAt(4);
        // The result goes in by address because it is optional: a null pointer means there is no
        // result to report.
        GAE::ReportChapterEnd(funnel, &data, c.claimable, &c.result, false);
        ASSERT_EQ(funnel.CallNames(), c.reports);
        const AnyMap& end = funnel.calls[0].properties;
        // The first eight keys are those of the level start event, in the same order, followed by
        // the three that describe the ending.
        EXPECT_EQ(CatalogueKeys(end), (std::vector<std::string>{"is_live_chapter", "chapter_try_count", "map_index", "chapter_index",
                                                                "chapter_difficulty", "is_tutorial_level", "pity_reason", "is_trial",
                                                                "was_chapter_completed", "claimable_chapter", "chapter_end_result"}));
        EXPECT_EQ(std::any_cast<std::string>(end.at("chapter_end_result")), ToString(c.result));
        EXPECT_EQ(std::any_cast<bool>(end.at("was_chapter_completed")), c.result == LevelResult::CompleteWin);
        // Only the case that expects two reports has a second call to look at; indexing calls[1]
        // in the others would run past the end.
        if (c.reports.size() == 2) {
            EXPECT_EQ(CatalogueKeys(funnel.calls[1].properties), (std::vector<std::string>{"sng_chapter"}));
            // The attribution event carries the raw index 4 as text. Counted as in the level start
            // event, the same chapter would be map 2, chapter 2.
            EXPECT_EQ(std::any_cast<std::string>(funnel.calls[1].properties.at("sng_chapter")), "4");
        }
    }
    fakes::GameAnalytics funnel;
    const auto data = LevelAt(4);
    GAE::ReportChapterEnd(funnel, &data, true, nullptr, false);
    EXPECT_TRUE(funnel.calls.empty()) << "no result, no report";
}

TEST(GameAnalyticsExtensionTest, TheChapterCountEventFollowingChapterEndCarriesNoAttributes) {
    fakes::GameAnalytics funnel;
    // Index 9 is the tenth chapter, which matches the count of 10 passed below; one counts from
    // zero and the other from one.
    const auto data = LevelAt(9);
    const LevelResult won = LevelResult::CompleteWin;
    GAE::ReportChapterEnd(funnel, &data, true, &won, false);
    GAE::ReportChapterCountComplete(funnel, 10);
    ASSERT_EQ(funnel.CallNames(), (std::vector<std::string>{"event chapter end", "attribution sng_chapter_complete",
                                                            "attribution sng_chapter_10_completed"}));
    // The attribution event just before this one carried sng_chapter, so an attribute left over
    // from it would show up here.
    EXPECT_TRUE(funnel.calls[2].properties.empty());
}

TEST(GameAnalyticsExtensionTest, WalletEventsWriteTheirAmountsAndADiscountOnlyWhenThereIsOne) {
    fakes::GameAnalytics funnel;
    const AnyMap extra{{"offer", std::string("daily")}};
    // The first amount is the one after rounding and the second the one before, so 38 has to
    // appear under the before-rounding key.
    GAE::ReportCoinsIn(funnel, 40, 38, "chest", &extra);
    // A discount of 0 is left out of the properties altogether, while the 0.25 in the gems call
    // below is written.
    GAE::ReportCoinsOut(funnel, 25, 24, 0.0f, "store");
    GAE::ReportGemsOut(funnel, 10, 0.25f, "store");
    // The extra properties are optional, and null adds none.
    GAE::ReportQuestTokensIn(funnel, 3, "quest", nullptr);
    ASSERT_EQ(funnel.CallNames(), (std::vector<std::string>{"event coins in", "event coins out", "event gems out",
                                                            "event quest token in"}));
    // The caller's extra key comes after the reporter's own keys.
    EXPECT_EQ(CatalogueKeys(funnel.calls[0].properties),
              (std::vector<std::string>{"coins_amount", "coins_amount_before_rounding", "source", "offer"}));
    EXPECT_EQ(std::any_cast<int64_t>(funnel.calls[0].properties.at("coins_amount_before_rounding")), 38);
    EXPECT_EQ(CatalogueKeys(funnel.calls[1].properties), (std::vector<std::string>{"coins_amount", "coins_amount_before_rounding", "source"}));
    EXPECT_EQ(CatalogueKeys(funnel.calls[2].properties), (std::vector<std::string>{"gems_amount", "source", "discount_resource_percent"}));
    EXPECT_EQ(std::any_cast<float>(funnel.calls[2].properties.at("discount_resource_percent")), 0.25f);
    // Amounts are stored as 64-bit integers, unlike the 32-bit chapter numbers, and any_cast would
    // throw on a mismatch.
    EXPECT_EQ(std::any_cast<int64_t>(funnel.calls[3].properties.at("quest_token_amount")), 3);
}

TEST(GameAnalyticsExtensionTest, ARepeatedExtraKeyFailsAndReportsNothing) {
    fakes::GameAnalytics funnel;
    // The reporter writes source itself, so the same key among the extras collides. It raises an
    // exception instead of overwriting either value.
    const AnyMap repeatsSource{{"source", std::string("again")}};
    EXPECT_THROW(GAE::ReportGemsIn(funnel, 5, "chest", &repeatsSource), platform::ArgumentException);
    const AnyMap repeatsPlacement{{"placement", std::string("again")}};
    EXPECT_THROW(GAE::ReportSellXPopupOpened(funnel, &repeatsPlacement, "AutoMainScreen"), platform::ArgumentException);
    // Both calls threw before anything reached the funnel, so a rejected report leaves no partial
    // event behind.
    EXPECT_TRUE(funnel.calls.empty());
}

TEST(GameAnalyticsExtensionTest, ResourcesInNamesTheFirstPlainAmountsAboveZeroOfTheConvertedGroup) {
    auto converter = std::make_shared<ScriptedConverter>();
    fakes::GameAnalytics funnel;
    funnel.converter = converter;
    auto group = std::make_shared<SimpleResourceGroup>();
    auto child = std::make_shared<SimpleResourceGroup>();
    // Energy is placed in the child group alone, so finding it in the report would mean the search
    // went below the top level.
    child->SetItems({CatalogueItem(std::make_shared<SimpleResourceItem>(), ResourceType::Energy, 5)});
    // The allowance item stands before the plain one on purpose: a search by resource type alone
    // would stop at 99 and never reach the 50. The gems item has an amount of 0 to show that it
    // does not count as found.
    group->SetItems({CatalogueItem(std::make_shared<AllowanceResourceItem>(), ResourceType::Coins, 99),
                     CatalogueItem(std::make_shared<SimpleResourceItem>(), ResourceType::Coins, 50),
                     CatalogueItem(std::make_shared<SimpleResourceItem>(), ResourceType::Gems, 0)});
    group->SetChildGroups({child});
    // Starting values for both keys. The plain item replaces coins 1 with 50, while gems stays at
    // 7 because the group holds none above zero.
    const AnyMap data{{"coins", int64_t{1}}, {"gems", int64_t{7}}};
    GAE::ReportResourcesIn(funnel, group, "level", "Coins 50", &data);
    // The group went through the converter once before its amounts were read.
    EXPECT_EQ(converter->squashed, 1);
    ASSERT_EQ(funnel.CallNames(), (std::vector<std::string>{"event resource in"}));
    const AnyMap& properties = funnel.calls[0].properties;
    EXPECT_EQ(std::any_cast<int64_t>(properties.at("coins")), 50) << "an allowance item is no plain coin amount";
    EXPECT_EQ(std::any_cast<int64_t>(properties.at("gems")), 7) << "a zero amount leaves the given value";
    EXPECT_EQ(properties.find("energy"), properties.end()) << "child groups are not searched";
    EXPECT_EQ(std::any_cast<std::string>(properties.at("reward syntax")), "Coins 50");

    fakes::GameAnalytics plain;
    plain.converter = converter;
    // Without starting values the properties hold just what the group supplied. Gems is missing
    // entirely, since an amount of 0 adds no entry.
    GAE::ReportResourcesIn(plain, group, "level", "Coins 50", nullptr);
    EXPECT_EQ(CatalogueKeys(plain.calls[0].properties), (std::vector<std::string>{"coins", "source", "reward syntax"}));
}

TEST(GameAnalyticsExtensionTest, SaveProgressResultsNameTheirTypeFlowAndOutcome) {
    struct Case {
        const char* name;
        SocialLoginResult result;
        std::optional<std::string> socialId;
        std::vector<std::string> keys;
        // A null reason marks the case that is expected to succeed; the checks below use it to
        // tell the two outcomes apart.
        const char* reason;
    };
    // An alias_id is written on success and a failure reason otherwise, so the failed login with a
    // social id must not carry the id. The error message is present even on success, because the
    // call passes one. The value 42 has no matching result and falls through to the fallback
    // reason.
    const Case cases[] = {
        {"failed with a social id", SocialLoginResult::ServerError, std::string("g-1"),
         {"signup_type_chosen", "result", "flow_type", "error message", "failure reason"}, "server error"},
        {"success with a social id", SocialLoginResult::Success, std::string("g-1"),
         {"signup_type_chosen", "result", "flow_type", "error message", "alias_id"}, nullptr},
        {"cancelled", SocialLoginResult::UserCancelled, std::nullopt,
         {"signup_type_chosen", "result", "flow_type", "error message", "failure reason"}, "aborted by user"},
        {"unknown result", static_cast<SocialLoginResult>(42), std::nullopt,
         {"signup_type_chosen", "result", "flow_type", "error message", "failure reason"}, "missing implementation"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fakes::GameAnalytics funnel;
        // The capture has to exist before the call, since the warning is written during it.
        GameLoggerCapture log;
        GAE::ReportSaveProgressResult(funnel, SocialLoginType::Google, c.result, SaveProgressFlowType::Recovery, std::nullopt,
                                      std::string("oops"), c.socialId, true);
        ASSERT_EQ(funnel.CallNames(), (std::vector<std::string>{"immediate save progress result"}));
        const AnyMap& properties = funnel.calls[0].properties;
        EXPECT_EQ(CatalogueKeys(properties), c.keys);
        EXPECT_EQ(std::any_cast<std::string>(properties.at("signup_type_chosen")), "google");
        EXPECT_EQ(std::any_cast<std::string>(properties.at("flow_type")), "recovery");
        EXPECT_EQ(std::any_cast<std::string>(properties.at("result")), c.reason ? "Fail" : "Success");
        if (c.reason) {
            EXPECT_EQ(std::any_cast<std::string>(properties.at("failure reason")), c.reason);
        }
        // Comparing the two booleans checks both directions: the message must appear for 42 and
        // must be absent for the other results.
        EXPECT_EQ(log.Contains("[GameAnalyticsExtension] Missing implementation for facebook result = 42"),
                  c.result == static_cast<SocialLoginResult>(42));
    }
    fakes::GameAnalytics funnel;
    // A login type of None is rejected with an exception even though the result is a success, so
    // callers need a real type.
    EXPECT_THROW(GAE::ReportSaveProgressResult(funnel, SocialLoginType::None, SocialLoginResult::Success, SaveProgressFlowType::Initial,
                                               std::nullopt, std::nullopt, std::nullopt, false),
                 platform::ArgumentException);
}

TEST(GameAnalyticsExtensionTest, SharedSetEventsGoOutEmptyAndTheAdTapAlsoReachesAttribution) {
    fakes::GameAnalytics funnel;
    // The function returns the shared dictionary by reference, so this entry stays in it. The two
    // empty checks below would fail if the leftover were sent along with an event.
    GAE::GetEmptyDictionary()["left over"] = std::string("x");
    GAE::ReportSessionStart(funnel);
    GAE::ReportCompleteRegistration(funnel);
    GAE::ReportAdVideoCollectTap(funnel, AnyMap{{"placement", std::string("store")}});
    ASSERT_EQ(funnel.CallNames(),
              (std::vector<std::string>{"event session start", "attribution sng_complete_registration",
                                        "event ad tapped", "attribution sng_ad_clicked"}));
    EXPECT_TRUE(funnel.calls[0].properties.empty());
    EXPECT_TRUE(funnel.calls[1].properties.empty());
    // The tap goes out twice, and the attribution copy keeps the caller's placement.
    EXPECT_EQ(std::any_cast<std::string>(funnel.calls[3].properties.at("placement")), "store");
}

}  // namespace quorvex::tests::GameAnalyticsExtensionTest

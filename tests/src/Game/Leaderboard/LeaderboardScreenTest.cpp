/*
 * Checks leaderboard rows and the screen that holds them, using instances made from the shipped
 * templates so that the sprites, flags and references set up in the content are tested too. Rows
 * are filled through Setup and then inspected for frame, name, flag and reward anchor. The screen
 * tests follow the current tab, which decides where new rows are placed, and the scroll position
 * worked out from a rank and a row count. Score formatting and the weekly reset time are static
 * functions and need no templates.
 */
#include "Game/Leaderboard/LeaderboardScreen.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/assets/BuiltinAssets.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"

#include "Game/Leaderboard/LeaderboardComponent.h"
#include "support/RepoContent.h"

using namespace quorvex;
namespace quorvex::tests::LeaderboardScreenTest {

using platform::DateTime;
using platform::DateTimeKind;

struct ShippedTemplates {
    platform::Runtime runtime;
    ShippedTemplates() { platform::ContentAssets::Current().SetRoot(support::RepoContentFolder()); }

    // Every call instantiates a fresh copy, so what one row is given doesn't carry over to the
    // next. A template that can't be loaded records a failure and yields null, which is why
    // callers assert on the pointer before using it.
    template <typename T>
    T* Make(const std::string& name) {
        auto shipped = platform::BuiltinAssets::Load<platform::GameObject>(name);
        EXPECT_FALSE(shipped.IsNull()) << name;
        if (shipped.IsNull()) return nullptr;
        return platform::Instantiate(shipped.Get())->GetComponent<T>();
    }
    LeaderboardComponent* Row() { return Make<LeaderboardComponent>("Game/Screens/Leaderboard/LeaderboardRow"); }
    LeaderboardScreen* Screen() { return Make<LeaderboardScreen>("Game/Screens/Leaderboard/LeaderboardScreen"); }
};

// The arguments are tier sizes, not last places. Tiers(3, 7, 10) makes gold places 1 to 3, silver
// 4 to 10 (3 + 7) and bronze 11 to 20 (10 + 10).
LeaderboardData Tiers(int32_t gold, int32_t silver, int32_t bronze) {
    LeaderboardData data;
    data.weeklyRewardTier1Count = gold;
    data.weeklyRewardTier2Count = silver;
    data.weeklyRewardTier3Count = bronze;
    return data;
}

// Collects the characters the label laid out instead of its raw text. Markup that took effect
// would be missing here, so a name that comes back whole was shown literally.
std::u32string Shown(platform::TextLabel& label) {
    std::u32string characters;
    for (const auto& c : label.textInfo().characters) characters += c.character;
    return characters;
}

TEST(LeaderboardComponent, ScoresReadInThousandsAndMillionsWithTheRuntimesRounding) {
    struct Case {
        int32_t score;
        const char* text;
    };
    // 1250 is 1.25 thousand and reads 1.3K, so a half rounds away from zero rather than to the
    // even digit. The unit is chosen before rounding: 999999 is still below a million, and its
    // 999.999 thousand becomes 1000.0K, not 1.0M.
    const Case cases[] = {{2'500'000, "2.5M"}, {1'500, "1.5K"}, {1'250, "1.3K"}, {999'999, "1000.0K"},
                          {999, "999"},        {0, "0"},        {1'000, "1.0K"}, {1'000'000, "1.0M"}};
    for (const auto& c : cases) EXPECT_EQ(LeaderboardComponent::FormatScore(c.score), c.text) << c.score;
}

TEST(LeaderboardComponent, ThePlaceChoosesTheTierFrameAndOnlyTheFirstHundredCarryARewardAnchor) {
    ShippedTemplates templates;
    struct Case {
        int32_t rank;
        // A pointer to member lets the table name the expected sprite field before the row exists;
        // it is applied to each case's own row below.
        platform::ObjectRef<platform::Sprite> LeaderboardComponent::*frame;
        bool anchor;
    };
    // The cases sit on both sides of each border: 3 and 4, 10 and 11, 20 and 21 for the frames,
    // and 100 and 101 for the reward anchor. Places 21 to 100 have the default frame but keep the
    // anchor.
    const Case cases[] = {
        {1, &LeaderboardComponent::_goldFrameSprite, true},     {3, &LeaderboardComponent::_goldFrameSprite, true},
        {4, &LeaderboardComponent::_silverFrameSprite, true},   {10, &LeaderboardComponent::_silverFrameSprite, true},
        {11, &LeaderboardComponent::_bronzeFrameSprite, true},  {20, &LeaderboardComponent::_bronzeFrameSprite, true},
        {21, &LeaderboardComponent::_defaultFrameSprite, true}, {100, &LeaderboardComponent::_defaultFrameSprite, true},
        {101, &LeaderboardComponent::_defaultFrameSprite, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rank);
        LeaderboardComponent* row = templates.Row();
        ASSERT_NE(row, nullptr);
        row->Setup(c.rank, std::string("Ann"), 1200, 1, 1, "u1", "US", Tiers(3, 7, 10), "Score");
        // Checked first because two null sprites would compare equal and let a missing frame pass.
        ASSERT_FALSE((row->*c.frame).IsNull());
        EXPECT_EQ(row->_leaderboardComponentFrame->sprite.Get(), (row->*c.frame).Get());
        // The lookup on its own must agree with what Setup put on the image.
        EXPECT_EQ(row->GetRankFrameSprite(c.rank).Get(), (row->*c.frame).Get());
        EXPECT_EQ(row->_resourceViewPosition->gameObject()->activeSelf(), c.anchor);
        EXPECT_EQ(row->_playerPlaceNumber->text(), "#" + std::to_string(c.rank));
        EXPECT_EQ(row->GetRank(), c.rank);
    }
}

TEST(LeaderboardComponent, OtherPlayersNamesShowTheirMarkupAsTextAndAMissingNameIsUnknown) {
    ShippedTemplates templates;
    LeaderboardComponent* row = templates.Row();
    ASSERT_NE(row, nullptr);
    row->Setup(5, std::string("<color=red>x<b>"), 10, 0, 0, "u5", "US", Tiers(3, 7, 10), "Score");
    EXPECT_EQ(Shown(*row->_playerName), U"<color=red>x<b>");
    // No name at all and an empty name are different cases: nullopt becomes "Unknown", while an
    // empty string stays empty.
    row->Setup(5, std::nullopt, 10, 0, 0, "u5", "US", Tiers(3, 7, 10), "Score");
    EXPECT_EQ(row->_playerName->text(), "Unknown");
    row->Setup(5, std::string(), 10, 0, 0, "u5", "US", Tiers(3, 7, 10), "Score");
    EXPECT_EQ(row->_playerName->text(), "");
    EXPECT_EQ(row->_scoreTitle->text(), "Score");
}

TEST(LeaderboardComponent, TheFlagIsFoundIgnoringCaseElseTheDefaultElseHidden) {
    ShippedTemplates templates;
    LeaderboardComponent* row = templates.Row();
    ASSERT_NE(row, nullptr);
    const PlayerProfileConfiguration* shipped = row->_playerProfileConfig.Get();
    ASSERT_NE(shipped, nullptr);
    platform::Image* flag = row->_countryFlag->GetComponent<platform::Image>();
    // Lower-case "fr" must find the same flag as "FR" in the shipped configuration.
    row->Setup(1, std::string("a"), 1, 0, 0, "u", "fr", Tiers(3, 7, 10), "");
    EXPECT_EQ(flag->sprite.Get(), shipped->FindFlag("FR").Get());
    EXPECT_TRUE(row->_countryFlag->activeSelf());
    // No flag matches "zz", so the default sprite is used and the flag object stays visible.
    row->Setup(1, std::string("a"), 1, 0, 0, "u", "zz", Tiers(3, 7, 10), "");
    EXPECT_EQ(flag->sprite.Get(), shipped->_defaultFlag.Get());
    EXPECT_TRUE(row->_countryFlag->activeSelf());

    // Has the shipped flags but no default one, so "zz" leaves nothing to show and the flag object
    // is switched off. The row is handed a plain pointer, so this shared pointer must live until
    // the last Setup has run.
    auto bare = std::make_shared<PlayerProfileConfiguration>();
    bare->_countryFlags = shipped->_countryFlags;
    row->_playerProfileConfig = bare.get();
    row->Setup(1, std::string("a"), 1, 0, 0, "u", "zz", Tiers(3, 7, 10), "");
    EXPECT_FALSE(row->_countryFlag->activeSelf());
}

TEST(LeaderboardScreen, ScrollsToThePlayersPlaceAmongTheRowsShown) {
    ShippedTemplates templates;
    LeaderboardScreen* screen = templates.Screen();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->CurrentTab(), LeaderboardType::Global);
    // A list far taller than its view, as fifty rows make it.
    auto* content = dynamic_cast<platform::RectTransform*>(screen->GetGlobalParent());
    ASSERT_NE(content, nullptr);
    content->sizeDelta.y = 8000.0f;
    // One row serves all cases, since the scroll target depends on the row's rank and the count
    // passed in, not on how many rows really exist.
    LeaderboardComponent* row = screen->CreateLeaderboardComponents(1).front();
    // Global is the starting tab, so the new row goes under its parent without a tab being named.
    EXPECT_EQ(row->transform()->parent(), screen->GetGlobalParent());
    struct Case {
        int32_t rank;
        int32_t shown;
        float position;
    };
    // The target is 1 - rank / shown, where 1 is the top: 1 of 50 gives 0.98 and 25 of 50 gives
    // 0.5. Rank 72 with 53 rows would be negative and is held at 0, the bottom. With no rows shown
    // there is nothing to divide by, and the list goes to the top.
    const Case cases[] = {{1, 50, 0.98f}, {25, 50, 0.5f}, {72, 53, 0.0f}, {3, 0, 1.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rank);
        row->Setup(c.rank, std::string("me"), 1, 0, 0, "me", "US", Tiers(3, 7, 10), "");
        screen->ResetScrollPosition(LeaderboardType::Global);
        // Moves the list away from the top when the top is expected, so that 1.0 has to come from
        // ScrollToPlayer and not from the position left by the reset.
        if (c.position == 1.0f) screen->_globalScrollRect->SetVerticalNormalizedPosition(0.3f);
        screen->ScrollToPlayer(LeaderboardType::Global, row, c.shown);
        EXPECT_NEAR(screen->_globalScrollRect->verticalNormalizedPosition(), c.position, 1e-4);
    }
    // No row: nothing moves.
    screen->_globalScrollRect->SetVerticalNormalizedPosition(0.4f);
    screen->ScrollToPlayer(LeaderboardType::Global, nullptr, 10);
    EXPECT_NEAR(screen->_globalScrollRect->verticalNormalizedPosition(), 0.4f, 1e-4);
}

TEST(LeaderboardScreen, TabsShowTheirOwnObjectsAndClearingDestroysWhatWasPlaced) {
    ShippedTemplates templates;
    LeaderboardScreen* screen = templates.Screen();
    ASSERT_NE(screen, nullptr);
    screen->ShowLocalTab();
    EXPECT_TRUE(screen->_componentLocalList->activeSelf());
    EXPECT_FALSE(screen->_componentGlobalList->activeSelf());
    EXPECT_FALSE(screen->_backgroundGlobalList->activeSelf());
    LeaderboardComponent* row = screen->CreateLeaderboardComponents(1).front();
    // After ShowLocalTab the same creation call places its rows under the local parent.
    EXPECT_EQ(row->transform()->parent(), screen->GetLocalParent());
    platform::GameObject* separator = screen->CreateGoldenSeparator(screen->GetLocalParent());
    ASSERT_NE(separator, nullptr);
    // Both objects are entered in the local list before clearing, as that list is what must be
    // empty afterwards.
    screen->GetLocalEntries().emplace_back(row->gameObject());
    screen->GetLocalEntries().emplace_back(separator);
    // A raw pointer could not tell that its object is gone, whereas this reference reads as null
    // after destruction. It has to be taken while the row still exists.
    const platform::ObjectRef<platform::GameObject> placed = row->gameObject();
    screen->ClearAllEntries();
    // No frame is run in between, so the reference must be null as soon as clearing returns.
    EXPECT_TRUE(placed.IsNull());
    EXPECT_TRUE(screen->GetLocalEntries().empty());
    screen->ShowGlobalTab();
    EXPECT_TRUE(screen->_componentGlobalList->activeSelf());
    EXPECT_FALSE(screen->_backgroundLocalList->activeSelf());
}

// The reset is strictly later than the given time. At 19:59 on Sunday it is one minute away, but
// at exactly 20:00 it is already next Sunday's, seven days on. The later cases also cross from
// December into January.
TEST(LeaderboardScreen, TheWeekResetsOnSundayAtEightInTheEvening) {
    struct Case {
        const char* name;
        DateTime now;
        DateTime reset;
    };
    // 2026-12-27 is a Sunday.
    const Case cases[] = {
        {"Sunday 19:59", DateTime(2026, 12, 27, 19, 59, 0, 0, DateTimeKind::Utc), DateTime(2026, 12, 27, 20, 0, 0, 0, DateTimeKind::Utc)},
        {"Sunday 20:00", DateTime(2026, 12, 27, 20, 0, 0, 0, DateTimeKind::Utc), DateTime(2027, 1, 3, 20, 0, 0, 0, DateTimeKind::Utc)},
        {"Monday 08:00", DateTime(2026, 12, 28, 8, 0, 0, 0, DateTimeKind::Utc), DateTime(2027, 1, 3, 20, 0, 0, 0, DateTimeKind::Utc)},
        {"Saturday 23:30", DateTime(2027, 1, 2, 23, 30, 0, 0, DateTimeKind::Utc), DateTime(2027, 1, 3, 20, 0, 0, 0, DateTimeKind::Utc)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LeaderboardScreen::GetNextLeaderboardResetTime(c.now), c.reset);
    }
    // Returns each key unchanged, so the formatter can be called without any translations. One
    // minute is expected as minutes and seconds, "01:00".
    const auto keys = [](const std::string& key) { return key; };
    EXPECT_EQ(LeaderboardScreen::FormatTimeUntilReset(platform::TimeSpan::FromMinutes(1), keys), "01:00");
}

}  // namespace quorvex::tests::LeaderboardScreenTest

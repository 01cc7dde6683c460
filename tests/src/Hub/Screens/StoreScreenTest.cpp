/*
 * Tests the store screen: lookup of daily cases and coin packs, labels and buttons, scrolling,
 * feedback texts and the pointer run over the cases. The screen comes from a second system with
 * the game configuration and gets a fixed size, because scroll positions mean something only when
 * the content is taller than the view. Calls that take time return a task, and a test checks the
 * state right after the call, then steps the runtime and checks again. Several tests overwrite
 * fields of the screen to get known prices, delays or an absent object.
 */
#include "Hub/Screens/StoreScreen.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Game/Screens/GameScreenSystem.h"
#include "platform/compat/TimeSpan.h"
#include "platform/tasks/CancellationToken.h"

#include "MetaScreenFixture.h"

using namespace quorvex;

namespace quorvex::tests::StoreScreenTest {

namespace {

// The store screen from the game scope's shipped template, on a 1080 × 1920 canvas so that its
// scroll view is shorter than its content.
struct StoreScreenTest : metascreens::MetaScreenFixture {
    std::shared_ptr<GameScreenSystem> gameScreens;
    StoreScreen* store = nullptr;

    void SetUp() override {
        MetaScreenFixture::SetUp();
        auto config = platform::BuiltinAssets::Load<GameScreenConfiguration>("Game/GameScreenConfiguration");
        ASSERT_FALSE(config.IsNull());
        gameScreens = std::make_shared<GameScreenSystem>(config, clicks, nullptr, sounds, nullptr, nullptr, localization, nullptr,
                                                         std::make_shared<UIRootService>(nullptr));
        store = gameScreens->CreateScreen<StoreScreen>();
        ASSERT_NE(store, nullptr);
        platform::RectTransform* rect = store->gameObject()->rectTransform();
        // With both anchors at the same point, sizeDelta is the size itself and does not depend on
        // the parent.
        rect->anchorMin = {0.5f, 0.5f};
        rect->anchorMax = {0.5f, 0.5f};
        rect->sizeDelta = {1080.0f, 1920.0f};
    }
    void TearDown() override {
        // Disposed before the base TearDown, which disposes the hub system and runs the last
        // frame.
        if (gameScreens) gameScreens->Dispose();
        MetaScreenFixture::TearDown();
    }

    // 1 is the top of the content and 0 its end.
    float Position() const { return store->GetScrollPosition(); }
};

TEST_F(StoreScreenTest, DailyCasesAreFoundOnlyInsideTheList) {
    ASSERT_EQ(store->GetDailyCaseCount(), 6);
    // Both edges of the range give null: -1 lies just before the first index, and the count just
    // past the last.
    EXPECT_EQ(store->GetDailyCase(-1), nullptr);
    EXPECT_EQ(store->GetDailyCase(store->GetDailyCaseCount()), nullptr);
    for (int32_t index = 0; index < store->GetDailyCaseCount(); ++index) {
        ASSERT_NE(store->GetDailyCase(index), nullptr) << index;
        // The name ties the list to the template's order, so swapped entries fail here even though
        // no entry is null.
        EXPECT_EQ(store->GetDailyCase(index)->gameObject()->name, "DailyCase_" + std::to_string(index));
    }
    // The count follows the list itself, so an emptied list has no valid index, not even 0.
    store->_dailyCases.clear();
    EXPECT_EQ(store->GetDailyCaseCount(), 0);
    EXPECT_EQ(store->GetDailyCase(0), nullptr);
}

TEST_F(StoreScreenTest, AnyIndexPastTheSecondPackIsTheThirdAndCoinsAreTruncated) {
    store->_coinPackOneValue = 10.9f;
    store->_coinPackTwoValue = 55.5f;
    store->_coinPackThreeValue = 120.99f;
    store->_coinPackOneGemCost = 50;
    store->_coinPackTwoGemCost = 250;
    store->_coinPackThreeGemCost = 500;
    // The fraction is cut and not rounded: 10.9 gives 10 and 120.99 gives 120. Indices 0 and 1
    // pick the first two packs and any other picks the third, so -1 does the same as 7.
    const struct {
        int32_t index;
        int64_t coins;
        int32_t gems;
    } cases[] = {{0, 10, 50}, {1, 55, 250}, {2, 120, 500}, {7, 120, 500}, {-1, 120, 500}};
    for (const auto& c : cases) {
        const auto [coins, gems] = store->GetGemPackAllowanceValue(c.index);
        EXPECT_EQ(coins, c.coins) << c.index;
        EXPECT_EQ(gems, c.gems) << c.index;
    }
}

TEST_F(StoreScreenTest, TheRefreshCountdownShowsHoursOfTheDayAndMinutes) {
    // Whole days are dropped, so 25 h reads 01h 00m. Seconds are cut: 3 h 5 min 59 s stays at 05m,
    // and one millisecond short of a day reads 23h 59m.
    const struct {
        platform::TimeSpan remaining;
        const char* shown;
    } cases[] = {
        {platform::TimeSpan::FromSeconds(3 * 3600 + 5 * 60 + 59), "03h 05m"},
        {platform::TimeSpan::FromHours(25), "01h 00m"},
        {platform::TimeSpan::FromMilliseconds(86'399'999), "23h 59m"},
        {platform::TimeSpan::Zero, "00h 00m"},
    };
    for (const auto& c : cases) {
        store->UpdateRefreshTimer(c.remaining);
        EXPECT_EQ(store->_refreshTimerText->text(), c.shown);
    }
    // Without a label the update does nothing and must not throw.
    store->_refreshTimerText = nullptr;
    EXPECT_NO_THROW(store->UpdateRefreshTimer(platform::TimeSpan::FromHours(1)));
}

TEST_F(StoreScreenTest, WithoutSilverKeysTheCrateOffersItsGemPriceAndKeepsTheLastKeyCount) {
    store->_gemsCostForSilverCrate = 90;
    store->SetSilverKeyCount(4);
    EXPECT_TRUE(store->_silverOpenWithKeys->activeSelf());
    EXPECT_FALSE(store->_silverOpenWithGems->activeSelf());
    EXPECT_EQ(store->_silverKeyCountText->text(), "4");

    // At zero the two buttons swap and the gem price is written, but the key label is left alone
    // and still reads 4.
    store->SetSilverKeyCount(0);
    EXPECT_FALSE(store->_silverOpenWithKeys->activeSelf());
    EXPECT_TRUE(store->_silverOpenWithGems->activeSelf());
    EXPECT_EQ(store->_silverCrateGemsCostText->text(), "90");
    EXPECT_EQ(store->_silverKeyCountText->text(), "4");

    store->SetGoldenKeyCount(2);
    EXPECT_EQ(store->_goldenKeyCountText->text(), "2");
    // The first argument is for the silver button and the second for the golden one; different
    // values catch a swap.
    store->SetAdButtons(false, true);
    EXPECT_FALSE(store->_silverAdButton->activeSelf());
    EXPECT_TRUE(store->_goldenAdButton->activeSelf());
    store->SetDailyCase1ExclaimerActive(true);
    EXPECT_TRUE(store->_dailyCase1Exclaimer->activeSelf());
}

TEST_F(StoreScreenTest, ScrollingToTheCoinsStaysJumpsOrGlidesByHowNearItStarts) {
    // Within 0.095 of the end nothing moves.
    store->SetInitialScrollPosition(0.05f);
    auto stay = store->ScrollToCoins({});
    EXPECT_TRUE(stay.IsCompleted());
    // The task is already finished; the extra step makes sure that no movement starts later.
    runtime.Step(0.1);
    EXPECT_NEAR(Position(), 0.05f, 1e-3f);

    // Just outside it the view first jumps to the top so the move shows.
    store->SetInitialScrollPosition(0.097f);
    auto jump = store->ScrollToCoins({});
    // The jump happens within the call, before a frame runs: 0.097 is just over the 0.095 limit.
    EXPECT_NEAR(Position(), 1.0f, 1e-3f);
    // A quarter of a second covers half the way, from 1.0 to 0.5. The two steps of 0.125 s that
    // follow finish it, so the move lasts 0.5 s in all.
    runtime.Step(0.25);
    EXPECT_NEAR(Position(), 0.5f, 1e-2f);
    EXPECT_EQ(FramesUntilDone(jump, 0.125), 2);
    EXPECT_NEAR(Position(), 0.0f, 1e-3f);

    // Farther away it glides from where it is.
    store->SetInitialScrollPosition(0.8f);
    auto glide = store->ScrollToCoins({});
    EXPECT_NEAR(Position(), 0.8f, 1e-3f);
    runtime.Step(0.25);
    // Half the way after 0.25 s again, from 0.8 to 0.4, so the time does not depend on the
    // distance.
    EXPECT_NEAR(Position(), 0.4f, 1e-2f);
    EXPECT_GT(FramesUntilDone(glide, 0.1), 0);
    EXPECT_NEAR(Position(), 0.0f, 1e-3f);
}

TEST_F(StoreScreenTest, ACancelledScrollEndsQuietlyAtItsEnd) {
    store->SetInitialScrollPosition(0.3f);
    platform::CancellationTokenSource cancel;
    auto gems = store->ScrollToGems(cancel.Token());
    runtime.Step(0.1);
    // The cancel comes after 0.1 s, while the view is still on its way from 0.3.
    cancel.Cancel();
    runtime.Step(0.1);
    ASSERT_TRUE(gems.IsCompleted());
    EXPECT_EQ(gems.Status(), platform::TaskStatus::Succeeded);
    // A cancelled scroll does not stop where it was: the view is put at its target and the task
    // counts as succeeded.
    EXPECT_NEAR(Position(), StoreScreen::GEMS_SCROLL_POSITION, 1e-3f);

    // The tutorial's scroll starts from the top wherever the view is.
    store->SetInitialScrollPosition(0.2f);
    auto tutorial = store->PlayStoreScreenTutorialScroll({});
    // The start at the top is set within the call, although the view was at 0.2.
    EXPECT_NEAR(Position(), 1.0f, 1e-3f);
    EXPECT_GT(FramesUntilDone(tutorial, 0.1), 0);
    EXPECT_NEAR(Position(), StoreScreen::TUTORIAL_SCROLL_POSITION, 1e-3f);

    // Without a scroll view there is nothing to move, so both calls return finished tasks.
    store->_scrollRect = nullptr;
    EXPECT_TRUE(store->PlayStoreScreenTutorialScroll({}).IsCompleted());
    EXPECT_TRUE(store->ScrollToCoins({}).IsCompleted());
}

TEST_F(StoreScreenTest, PackFiltersMatchNamePartsCaseSensitively) {
    // A match may sit anywhere in the name, as in "xGEM_TWO" and "BigCoinPack". Case counts, so
    // "gem_pack" and "coin" match neither filter.
    const struct {
        const char* name;
        bool gem;
        bool coin;
    } cases[] = {
        {"xGEM_TWO", true, false}, {"Pack_GEM_SIX", true, false}, {"GemPack", true, false},   {"gem_pack", false, false},
        {"GOLD_THREE", false, true}, {"BigCoinPack", false, true}, {"gold_one", false, false}, {"coin", false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StoreScreen::IsGemPackName(c.name), c.gem) << c.name;
        EXPECT_EQ(StoreScreen::IsCoinPackName(c.name), c.coin) << c.name;
    }

    // An inactive pack must still be listed: all three gold buttons are expected below, in order.
    store->_goldPackTwoGO->SetActive(false);
    std::vector<std::string> coins;
    for (auto* button : store->GetCoinPurchaseButtons()) coins.push_back(button->gameObject()->name);
    EXPECT_EQ(coins, (std::vector<std::string>{"GOLD_ONE", "GOLD_TWO", "GOLD_THREE"}));
    std::vector<std::string> gems;
    for (auto* button : store->GetGemPurchaseButtons()) gems.push_back(button->gameObject()->name);
    EXPECT_EQ(gems, (std::vector<std::string>{"GEM_ONE", "GEM_TWO", "GEM_THREE"}));
}

TEST_F(StoreScreenTest, EachFeedbackPlaysItsOwnFlyTextAtThePosition) {
    using Play = std::function<platform::Task<>(platform::Vector2)>;
    using Text = platform::ObjectRef<UIFlyTextBase> StoreScreen::*;
    // Pairs a feedback call with the member that holds its text, so one loop can check that the
    // right text was moved.
    const std::vector<std::pair<Play, Text>> cases{
        {[this](platform::Vector2 at) { return store->PlayNotEnoughGemsFeedback(at, {}); }, &StoreScreen::_notEnoughGemsFlyText},
        {[this](platform::Vector2 at) { return store->PlayNotEnoughCoinsFeedback(at, {}); }, &StoreScreen::_notEnoughCoinsFlyText},
        {[this](platform::Vector2 at) { return store->PlayNotEnoughKeysFeedback(at, {}); }, &StoreScreen::_notEnoughKeysFlyText},
        {[this](platform::Vector2 at) { return store->PlayAdNotAvailableFeedback(at, {}); }, &StoreScreen::_adNotAvailableFlyText},
        {[this](platform::Vector2 at) { return store->PlayOfflineFlytext(at, {}); }, &StoreScreen::_offlineFlyText},
    };
    // The height changes from round to round, from -300 up to 100 in steps of 100, so a position
    // left by an earlier call can't pass for a new one.
    float y = -300.0f;
    for (const auto& [play, text] : cases) {
        auto played = play(platform::Vector2(12.0f, y));
        EXPECT_FALSE(played.IsCompleted()) << y;
        platform::RectTransform* rect = (store->*text)->rectTransform();
        EXPECT_EQ(rect->anchoredPosition.x, 12.0f);
        EXPECT_EQ(rect->anchoredPosition.y, y);
        // Waits for this text to end before the next one starts.
        EXPECT_GT(FramesUntilDone(played, 0.25), 0);
        y += 100.0f;
    }
}

TEST_F(StoreScreenTest, ShowingPointsAtTheClosedCasesOneAfterAnother) {
    // Sets a known gap of half a second between turns. Case 0 is left out, since it shows its
    // opened idle and takes no turn with a pointer.
    for (int32_t index = 1; index < store->GetDailyCaseCount(); ++index) store->GetDailyCase(index)->_pointerDelayBetweenCases = 0.5f;
    store->GetDailyCase(2)->SetAcquiredState(true);
    // A pointer counts as shown only while the player runs with the pointer timeline; another
    // timeline on the same player does not count.
    auto pointerOf = [this](int32_t index) {
        auto* director = store->GetDailyCase(index)->_director.Get();
        return director->IsPlaying() && director->playableAsset() == store->GetDailyCase(index)->_casePointerAnimation.Get();
    };
    auto shown = store->ShowStore({});
    EXPECT_TRUE(Played("open_store"));
    EXPECT_EQ(store->GetDailyCase(0)->_director->playableAsset(), store->GetDailyCase(0)->_caseOpenedIdleAnimation.Get());
    // The first turn starts within the call, without a frame in between.
    EXPECT_TRUE(pointerOf(1));
    EXPECT_FALSE(pointerOf(3));
    // Just past one gap of 0.5 s, so the turn has moved on from case 1 to case 2.
    runtime.Step(0.55);
    // The acquired case shows no pointer but keeps its turn.
    EXPECT_FALSE(pointerOf(2));
    EXPECT_FALSE(pointerOf(3));
    // Steps up to 1.2 s but stops at the first frame in which case 3 points, so case 4 is checked
    // at that moment and not after its own turn.
    for (int frame = 0; frame < 4 && !pointerOf(3); ++frame) runtime.Step(0.3);
    EXPECT_TRUE(pointerOf(3));
    EXPECT_FALSE(pointerOf(4)) << "the next case waits its turn";
    // Above -1 accepts any end within the limit, even a task that was already finished here.
    EXPECT_GT(FramesUntilDone(shown), -1);

    auto hidden = store->HideStore({});
    EXPECT_TRUE(Played("close_store"));
    // The close sound was requested within the call, but the hide itself takes at least one frame.
    EXPECT_GT(FramesUntilDone(hidden), 0);
}

}  // namespace

}  // namespace quorvex::tests::StoreScreenTest

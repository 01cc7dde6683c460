/*
 * Drives the chapter progress state through its real screen and checks the bar, the three reward
 * tiers, the reward slots, the sounds and the ways it closes. Each push resolves a state built
 * from the fixture's fakes, runs two frames and hands back the task that completes when the screen
 * is closed. Tests set chapter rows and completion flags before pushing, because the fakes share
 * them with the state. The bar spans 900 seconds, so its tiers at five, ten and fifteen minutes
 * lie at one third, two thirds and the full width.
 */
#include "Level/Screens/States/GameStateChapterProgress.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "Data/Chapter/ChapterLoseTipsConfiguration.h"
#include "Level/Screens/ChapterProgressScreen.h"
#include "OverlayFixture.h"
#include "Resource/GearResourceGroup.h"
#include "Resource/SimpleResourceGroup.h"
#include "support/FakeDataSource.h"
#include "support/FakeRandomSource.h"
#include "support/ResourceSystems.h"

using namespace quorvex;

namespace quorvex::tests::GameStateChapterProgressTest {

namespace {

// Puts the requested key into the answer, so a label's text tells which key was looked up.
class EchoLocalization final : public GameStateChapterProgress::LocalizationHandler {
public:
    LocalizedStringResponse Invoke(const LocalizedStringRequest& request) override { return {"text of " + request.key}; }
};

// A flat copy of the parts of a request the tests compare, readable without touching the scene
// objects again.
struct Presented {
    std::string parentName;
    bool gear = false;
    std::vector<ResourceType> items;
    ResourceStyle style{};
};

class RecordingPresenter final : public GameStateChapterProgress::PresentHandler {
public:
    ResourcePresentResponse Invoke(const ResourcePresentRequest& request) override {
        Presented shown;
        // A request without a parent is recorded with an empty name, which matches no slot in the
        // comparisons.
        shown.parentName = request.parent.IsNull() ? "" : request.parent->gameObject()->name;
        // The cast gives null for a group of another class, so `gear` tells the two kinds of group
        // apart.
        shown.gear = std::dynamic_pointer_cast<GearResourceGroup>(request.resourceGroup) != nullptr;
        for (const auto& item : request.resourceGroup->Items()) shown.items.push_back(item->GetResourceType());
        shown.style = request.resourceViewStyle;
        presented.push_back(shown);
        // No views are handed back; the tests judge only what was requested and which slots are
        // active.
        return {};
    }
    std::vector<Presented> presented;
};

class NoLevelScope final : public GameStateChapterProgress::ScopeFetcher {
public:
    // An empty response: the state runs here without a level scope to draw on.
    FetchScopeResponse Invoke(const FetchScopeRequest&) override { return {}; }
};

class LiveChapter final : public GameStateChapterProgress::LiveChapterHandler {
public:
    PlayerStateGetCurrentLiveChapterResponse Invoke(const PlayerStateGetCurrentLiveChapterRequest&) override {
        return {live};
    }
    // Index 1 is also the chapter most tests push, so by default they show the live chapter rather
    // than one already passed.
    int32_t live = 1;
};

struct ChapterProgressTest : overlayfixtures::OverlayFixture {
    std::shared_ptr<RecordingPresenter> presenter = std::make_shared<RecordingPresenter>();
    std::shared_ptr<LiveChapter> liveChapter = std::make_shared<LiveChapter>();
    // Three rows, indices 0 to 2, enough for a passed chapter, the live one and the last one.
    std::shared_ptr<fakes::RecordTable<ChapterData>> chapters = std::make_shared<fakes::RecordTable<ChapterData>>(3);
    bool lastChapterCompleted = false;

    void OverrideServices(platform::ContainerBuilder& builder) override {
        // Transient, so each push gets a new state and nothing kept in a state reaches the next
        // case of a loop.
        builder
            .Register<GameStateChapterProgress>(platform::Lifetime::Transient,
                                                [this](platform::IObjectResolver& resolver) {
                                                    GameStateChapterProgress::Dependencies d;
                                                    d.localizationHandler = std::make_shared<EchoLocalization>();
                                                    d.presentHandler = presenter;
                                                    d.scopeFetcher = std::make_shared<NoLevelScope>();
                                                    d.liveChapterHandler = liveChapter;
                                                    // Captures the fixture and reads the flag when
                                                    // called, so a test may change it after the
                                                    // container is built.
                                                    d.isLastChapterCompleted = [this] { return lastChapterCompleted; };
                                                    d.resourceParser = support::ResourceTables().Parser(
                                                        std::make_shared<fakes::RandomSource>());
                                                    d.buttonClickedSubscriber =
                                                        resolver.Resolve<platform::ISubscriber<ButtonClickedMessage>>();
                                                    d.chapterDataSource = chapters;
                                                    auto tips = std::make_shared<ChapterLoseTipsConfiguration>();
                                                    // Two tips make the choice visible: the top of the
                                                    // range picks the second, "TIP_B", where a fixed
                                                    // first choice would give "TIP_A".
                                                    tips->chapterLoseTips = {"TIP_A", "TIP_B"};
                                                    d.loseTipsConfiguration = tips;
                                                    // always the top of the range asked
                                                    d.randomSource = std::make_shared<fakes::RandomSource>(
                                                        fakes::RandomSource::RangedFloats::Top, 0.0f, true);
                                                    return std::make_shared<GameStateChapterProgress>(std::move(d));
                                                })
            .AsSelf();
    }

    // Returns after two frames, when the screen can be looked up but its entrance is still
    // running. The task is handed back unfinished; `Close` or a cancelled token ends it.
    platform::Task<> Push(int32_t best, int32_t cachedBest, int32_t chapter, platform::CancellationToken token = {}) {
        GameStateChapterProgress::Context context;
        context.screenSystem = screens;
        context.bestTimeInSeconds = best;
        context.cachedBestTimeInSeconds = cachedBest;
        context.selectedChapterIndexToUse = chapter;
        auto push = manager->EnqueuePushState<GameStateChapterProgress, GameStateChapterProgress::Context>(context, token);
        Frames(2);
        return push;
    }
    // Gives null when the screen system holds no such screen, so tests assert on it before reading
    // members.
    ChapterProgressScreen* Screen() {
        return static_cast<ChapterProgressScreen*>(screens->GetScreen<ChapterProgressScreen>());
    }
    long Played(const std::string& id) const { return std::count(sounds->played.begin(), sounds->played.end(), id); }
    // Whether each tier shows as reached, from its objective and first reward images.
    std::vector<bool> TiersReached() {
        auto* screen = Screen();
        std::vector<bool> reached;
        // Holds pointers to the image references, so nothing is copied; the result is ordered
        // five, ten, fifteen minutes.
        for (auto [objective, reward] : {std::pair{&screen->_fiveMinutesObjectiveImage, &screen->_fiveMinutesFirstRewardImage},
                                         std::pair{&screen->_tenMinutesObjectiveImage, &screen->_tenMinutesFirstRewardImage},
                                         std::pair{&screen->_fifteenMinutesObjectiveImage,
                                                   &screen->_fifteenMinutesFirstRewardImage}}) {
            const bool done = (*objective)->sprite == screen->_completedObjectiveSprite;
            // The objective image decides the answer and the reward image must agree with it. A
            // tier that is not reached must also carry the uncompleted sprite, which rules out a
            // third picture.
            EXPECT_EQ(done, (*reward)->sprite == screen->_completedRewardSprite);
            if (!done) {
                EXPECT_EQ((*objective)->sprite, screen->_uncompletedObjectiveSprite);
            }
            reached.push_back(done);
        }
        return reached;
    }
    // A click during the entrance is kept and taken once the screen has shown.
    void Close(platform::Task<>& push) {
        clicks->Publish({"ChapterProgressScreen", "NextButton"});
        // Thirty frames cover what is left of the entrance and the closing that follows, so the
        // helper works right after a push as well as later.
        Frames(30);
        EXPECT_TRUE(push.IsCompleted());
    }
};

}  // namespace

// A best of 300 over a cached 0 makes the bar run from empty to 300 / 900, about 0.333.
// Thirty-three steps of 0.01 reach 0.33, just short; the thirty-fourth gives 0.34, hence the upper
// bound of 0.35.
TEST_F(ChapterProgressTest, ANewBestFillsFromTheCachedOneAndCelebratesTheFirstTierOnce) {
    auto push = Push(300, 0, 1);
    ASSERT_NE(Screen(), nullptr);
    // Two frames in, the bar is still near the cached best; a bar set at once would already stand
    // at a third.
    EXPECT_LT(Screen()->BarFill(), 0.1f);
    Frames(60);
    // The fill steps 0.01 a frame and its last step may pass the target.
    EXPECT_GE(Screen()->BarFill(), 300.0f / 900.0f);
    EXPECT_LT(Screen()->BarFill(), 0.35f);
    EXPECT_EQ(TiersReached(), (std::vector<bool>{true, false, false}));
    EXPECT_TRUE(Screen()->_firstRewardConfettiPlayed);
    EXPECT_FALSE(Screen()->_secondRewardConfettiPlayed);
    EXPECT_FALSE(Screen()->_thirdRewardConfettiPlayed);
    // The frames go on after the tier is crossed, so a count of one also shows that the
    // celebration does not repeat.
    EXPECT_EQ(Played("chapter_progress_bar_fireworks"), 1);
    EXPECT_EQ(Played("chapter_progress_bar_progress"), 1);
    EXPECT_EQ(Played("chapter_progress_bar_maximum"), 0);
    EXPECT_NE(Screen()->_finalBossImage->sprite, Screen()->_finalBossSprite);
    Close(push);
}

// With no new best there is nothing to animate: the bar must stand at its value after the push's
// two frames, with no confetti and no progress sounds.
TEST_F(ChapterProgressTest, ABestNotAboveTheCachedOneSetsTheBarAtOnceWithoutConfetti) {
    struct Case {
        const char* name;
        int32_t best, cachedBest, chapter, live;
        bool lastCompleted;
        float fill;
        std::vector<bool> tiers;
    };
    // A full bar alone earns two tiers. The third also needs the chapter to be behind the player:
    // index 0 with live index 1 passes, index 1 with live index 1 does not, and index 2 with live
    // index 2 passes only when the last chapter is flagged completed. The first tier includes its
    // limit: 300 counts, 200 does not.
    const std::vector<Case> cases = {
        {"below the cached best", 200, 300, 1, 1, false, 200.0f / 900.0f, {false, false, false}},
        {"full bar after a loss in the live chapter", 900, 900, 1, 1, false, 1.0f, {true, true, false}},
        {"full bar in a chapter already passed", 900, 900, 0, 1, false, 1.0f, {true, true, true}},
        {"full bar in the completed last chapter", 900, 900, 2, 2, true, 1.0f, {true, true, true}},
        {"the last chapter not completed", 900, 900, 2, 2, false, 1.0f, {true, true, false}},
        {"exactly five minutes, equal to the cached best", 300, 300, 1, 1, false, 300.0f / 900.0f, {true, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        liveChapter->live = c.live;
        lastChapterCompleted = c.lastCompleted;
        // The sound log is shared by all cases, so it is emptied before each push to keep the
        // counts to one case.
        sounds->played.clear();
        auto push = Push(c.best, c.cachedBest, c.chapter);
        ASSERT_NE(Screen(), nullptr);
        // The value is set directly rather than stepped, so it can be compared with the plain
        // ratio.
        EXPECT_FLOAT_EQ(Screen()->BarFill(), c.fill);
        EXPECT_EQ(TiersReached(), c.tiers);
        // The boss picture changes exactly when the third tier is reached.
        EXPECT_EQ(Screen()->_finalBossImage->sprite == Screen()->_finalBossSprite, c.tiers[2]);
        EXPECT_FALSE(Screen()->_firstRewardConfettiPlayed || Screen()->_secondRewardConfettiPlayed ||
                     Screen()->_thirdRewardConfettiPlayed);
        for (const char* sound : {"chapter_progress_bar_progress", "chapter_progress_bar_fireworks",
                                  "chapter_progress_bar_maximum"})
            EXPECT_EQ(Played(sound), 0) << sound;
        Close(push);
        // The state leaves its screen to the screen system.
        ASSERT_NE(Screen(), nullptr);
        // Disposed before the next push, so this case's sprites and confetti flags cannot be
        // mistaken for the next one's.
        screens->DisposeScreen(Screen());
    }
}

TEST_F(ChapterProgressTest, EachRewardGetsItsOwnSlotAndTriggersNone) {
    // Row 1 belongs to the chapter pushed below and has to be filled before the push. The three
    // strings cover a mix of plain and gear rewards, a trigger alone, and a trigger after a plain
    // reward.
    chapters->rows[1].req1Reward = "gear:rare(axe,fire)+coins:5+gems:2";
    chapters->rows[1].req2Reward = "trigger:unlock_x";
    chapters->rows[1].req3Reward = "coins:40+trigger:t";
    auto push = Push(100, 100, 1);
    auto* screen = Screen();
    ASSERT_NE(screen, nullptr);

    // Three presentations come from the first tier, none from the second and one from the third,
    // since triggers are left out. The gear stands first in its string yet takes the third slot,
    // after coins and gems.
    ASSERT_EQ(presenter->presented.size(), 4u);
    const auto& shown = presenter->presented;
    // A gear entry parses into a group of its own, after the plain items.
    EXPECT_EQ(shown[0].parentName, "Reward5First");
    EXPECT_EQ(shown[0].items, std::vector<ResourceType>{ResourceType::Coins});
    EXPECT_EQ(shown[1].parentName, "Reward5Second");
    EXPECT_EQ(shown[1].items, std::vector<ResourceType>{ResourceType::Gems});
    EXPECT_EQ(shown[2].parentName, "Reward5Third");
    EXPECT_TRUE(shown[2].gear);
    EXPECT_EQ(shown[2].items, std::vector<ResourceType>{ResourceType::Gear});
    EXPECT_EQ(shown[3].parentName, "Reward15First");
    for (const auto& one : shown) EXPECT_EQ(one.style, ResourceStyle::ChaptersScreen);

    EXPECT_TRUE(screen->_fiveMinutesFirstReward->activeSelf());
    EXPECT_TRUE(screen->_fiveMinutesSecondReward->activeSelf());
    EXPECT_TRUE(screen->_fiveMinutesThirdReward->activeSelf());
    // The second tier's parent stays active although it has nothing to show; only its three slots
    // are hidden.
    EXPECT_TRUE(screen->_secondRewardsParent->activeSelf());
    EXPECT_TRUE(screen->_thirdRewardsParent->activeSelf());
    for (auto* slot : {&screen->_tenMinutesFirstReward, &screen->_tenMinutesSecondReward, &screen->_tenMinutesThirdReward})
        EXPECT_FALSE((*slot)->activeSelf());
    EXPECT_TRUE(screen->_fifteenMinutesFirstReward->activeSelf());
    EXPECT_FALSE(screen->_fifteenMinutesSecondReward->activeSelf());
    EXPECT_EQ(screen->_loseTipText->text(), "text of TIP_B");
    Close(push);
}

TEST_F(ChapterProgressTest, OnlyNextButtonClosesAndTheScreenHides) {
    auto push = Push(100, 0, 1);
    ASSERT_NE(Screen(), nullptr);
    // Lets the entrance finish, so the next click is judged by its button name and not by when it
    // came.
    Frames(30);
    // Same screen, different button: the push stays pending and no closing sound is played.
    clicks->Publish({"ChapterProgressScreen", "CloseButton"});
    Frames(5);
    EXPECT_FALSE(push.IsCompleted());
    EXPECT_EQ(Played("ui_popup_close"), 0);
    Close(push);
    EXPECT_EQ(Played("ui_popup_open"), 1);
    EXPECT_EQ(Played("ui_popup_close"), 1);
    // The push completes before the screen is hidden. The object is deactivated, not destroyed, so
    // it can still be looked up afterwards.
    Frames(30);
    EXPECT_FALSE(Screen()->gameObject()->activeSelf());
}

TEST_F(ChapterProgressTest, CancellationHidesTheScreenAndStopsTheFillAtItsNextFrame) {
    platform::CancellationTokenSource cancellation;
    // The target is a full bar, so without the cancellation the fill would go on to cross all
    // three tiers.
    auto push = Push(900, 0, 1, cancellation.Token());
    Frames(10);
    const float reached = Screen()->BarFill();
    EXPECT_GT(reached, 0.0f);
    // Twelve frames of 0.01 reach about 0.12 at most, well below the first tier at 0.333; this is
    // why no fireworks may be heard at the end.
    EXPECT_LT(reached, 0.33f);
    cancellation.Cancel();
    Frames(2);
    EXPECT_TRUE(push.IsCompleted());
    EXPECT_EQ(Played("ui_popup_close"), 1);
    const float stopped = Screen()->BarFill();
    // Thirty further frames would add up to 0.3 if the fill still ran, so an unchanged value
    // proves that it stopped.
    Frames(30);
    EXPECT_FLOAT_EQ(Screen()->BarFill(), stopped);
    // Leaves room for the few steps that can fall between the reading and the stop.
    EXPECT_LT(stopped, reached + 0.05f);
    EXPECT_EQ(Played("chapter_progress_bar_fireworks"), 0);
}

// Loads the real asset from the repository's content folder, so it needs a runtime and a content
// root but none of the fixture's fakes.
TEST(ChapterProgressContent, TheShippedTipsHoldKeys) {
    platform::Runtime runtime;
    platform::ContentAssets::Current().SetRoot(support::RepoContentFolder());
    auto tips = platform::BuiltinAssets::Load<ChapterLoseTipsConfiguration>("Level/ChapterLoseTipsConfiguration");
    ASSERT_FALSE(tips.IsNull());
    ASSERT_FALSE(tips->chapterLoseTips.empty());
    // An empty key would leave the tip label without a text to look up.
    for (const auto& key : tips->chapterLoseTips) EXPECT_FALSE(key.empty());
}

TEST_F(ChapterProgressTest, AFillWithoutAPositiveStepLandsOnItsTargetInOneFrame) {
    auto* screen = screens->CreateScreen<ChapterProgressScreen>();
    ASSERT_NE(screen, nullptr);
    screen->_progressBarIncreaseValue = 0.0f;
    auto fill = screen->PlayFillAnimation(0.0f, 0.5f, false, {});
    Frames(2);
    EXPECT_TRUE(fill.IsCompleted());
    EXPECT_FLOAT_EQ(screen->BarFill(), 0.5f);
    EXPECT_EQ(Played("chapter_progress_bar_fireworks"), 1);
}

}  // namespace quorvex::tests::GameStateChapterProgressTest

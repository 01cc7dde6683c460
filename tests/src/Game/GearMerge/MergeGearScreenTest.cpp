/*
 * Checks the merge popup's animations, windows and texts on objects built in code. The fixture
 * attaches the screen and a director to one object, and each test assigns just the parts it needs,
 * so parts left unset also show how the screen copes without them. Animations come back as tasks:
 * a test starts one, moves time on with the runtime's Step and looks at the task and the objects
 * in between.
 */
#include "Game/GearMerge/MergeGearScreen.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "platform/runtime/Runtime.h"

using namespace quorvex;

namespace quorvex::tests::MergeGearScreenTest {

// A merge popup on plain objects, with a player and a tile that the tap animation scales.
struct MergeGearScreenTest : ::testing::Test {
    // Declared first, so it is constructed before the token and the timeline and destroyed after
    // them. Time passes in these tests when Step is called with a number of seconds.
    platform::Runtime runtime;
    platform::CancellationTokenSource token;
    MergeGearScreen* screen = nullptr;
    platform::Transform* tile = nullptr;
    // The fixture keeps the asset alive while the screen gets a raw pointer to it. SetUp does not
    // hand it over, so a test starts with a screen that has no timelines.
    std::shared_ptr<platform::TimelineAsset> merge = std::make_shared<platform::TimelineAsset>();

    void SetUp() override {
        auto* root = platform::GameObject::Create("MergeGearScreen");
        screen = root->AddComponent<MergeGearScreen>();
        screen->_director = root->AddComponent<platform::PlayableDirector>();
        merge->duration = 0.5;
        auto* tileObject = platform::GameObject::Create("merge_gear_7");
        tileObject->transform()->SetParent(root->transform(), false);
        tile = tileObject->transform();
        // Three different values, so that a reset to one or a mix-up of the axes would show.
        tile->SetLocalScale({2, 3, 1});
    }
    // The step after the cancellation lets an animation that is still waiting notice it and end
    // while the runtime exists.
    void TearDown() override {
        token.Cancel();
        runtime.Step();
    }
};

TEST_F(MergeGearScreenTest, WithoutItsTimelineAMergeCompletesAtOnceAndPlaysNothing) {
    EXPECT_TRUE(screen->PlayMergeAnimation(token.Token()).IsCompleted());
    EXPECT_TRUE(screen->PlayMergeAnimationReset(token.Token()).IsCompleted());
    EXPECT_TRUE(screen->PlayMergeAllAnimation(token.Token()).IsCompleted());
    EXPECT_EQ(screen->_director->playableAsset(), nullptr);
    EXPECT_FALSE(platform::PlayableDirector::IsPlaying(screen->_director));
}

TEST_F(MergeGearScreenTest, AMergeWaitsTheLengthOfItsTimelineAndMergeAllShowsItsObjectMeanwhile) {
    screen->_mergeTimeline = merge.get();
    screen->_mergeAllTimeline = merge.get();
    auto* shownMeanwhile = platform::GameObject::Create("MergeAll");
    shownMeanwhile->SetActive(false);
    screen->_mergeAllGameObject = shownMeanwhile;

    auto merged = screen->PlayMergeAnimation(token.Token());
    EXPECT_EQ(screen->_director->playableAsset(), merge.get());
    // The timeline lasts 0.5 seconds: after 0.3 the task must still wait, after 0.6 it must be
    // done.
    runtime.Step(0.3);
    EXPECT_FALSE(merged.IsCompleted());
    runtime.Step(0.3);
    EXPECT_TRUE(merged.IsCompleted());

    auto all = screen->PlayMergeAllAnimation(token.Token());
    // Active before a step has run, so the call itself shows the object; it was switched off above
    // to make this visible.
    EXPECT_TRUE(shownMeanwhile->activeSelf());
    runtime.Step(0.3);
    runtime.Step(0.3);
    ASSERT_TRUE(all.IsCompleted());
    EXPECT_FALSE(shownMeanwhile->activeSelf());
}

// The front place is the last one among the siblings. The children of the first pass stay on the
// screen during the second, so the expected index is taken from childCount and not from a fixed
// number.
TEST_F(MergeGearScreenTest, TheMergeAllWindowsComeInFrontOfPartsCreatedAfterThem) {
    struct Case {
        const char* window;
        std::function<void(MergeGearScreen&, platform::GameObject*)> place;
        std::function<void(MergeGearScreen&, bool)> show;
    };
    const Case cases[] = {
        {"MergeAllWindow", [](MergeGearScreen& s, platform::GameObject* w) { s._mergeAllWindow = w; },
         [](MergeGearScreen& s, bool shown) { s.ShowMergeAllWindow(shown); }},
        {"MergeAllResultWindow", [](MergeGearScreen& s, platform::GameObject* w) { s._mergeAllResultWindow = w; },
         [](MergeGearScreen& s, bool shown) { s.ShowMergeAllResultWindow(shown); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        auto* window = platform::GameObject::Create(c.window);
        window->transform()->SetParent(screen->transform(), false);
        window->SetActive(false);
        auto* later = platform::GameObject::Create("Later");
        later->transform()->SetParent(screen->transform(), false);
        c.place(*screen, window);
        // Makes sure the window is not last to begin with; otherwise the check after showing it
        // would pass without a move.
        ASSERT_LT(window->transform()->GetSiblingIndex(), later->transform()->GetSiblingIndex());

        c.show(*screen, true);
        EXPECT_TRUE(window->activeSelf());
        EXPECT_EQ(window->transform()->GetSiblingIndex(), screen->transform()->childCount() - 1);
        c.show(*screen, false);
        EXPECT_FALSE(window->activeSelf());
    }
}

TEST_F(MergeGearScreenTest, WithoutItsFlyTextNothingToMergeIsAFinishedTask) {
    auto played = screen->PlayNothingToMergeFlyText(120, token.Token());
    EXPECT_TRUE(played.IsCompleted());
    // A failed or cancelled task counts as completed too, so the status is checked as well.
    EXPECT_EQ(played.Status(), platform::TaskStatus::Succeeded);
}

// The curve multiplies the starting scale: 1.5 turns (2, 3, 1) into (3, 4.5, 1.5). Its last value,
// 1.1, would leave (2.2, 3.3, 1.1), so the end has to put the first scale back, or repeated taps
// would make the tile grow.
TEST_F(MergeGearScreenTest, TheTapAnimationScalesByTheCurveAndEndsAtExactlyTheStartingScale) {
    screen->_gearSelectionAnimationCurve = platform::AnimationCurve::Linear(0, 1.5f, 1, 1.1f);
    auto tapped = screen->PlayGearSelectionAnimation(tile, token.Token());
    EXPECT_EQ(tile->localScale(), (platform::Vector3{3, 4.5f, 1.5f})) << "the curve's first value at once";
    // At most 40 steps of 0.03, 1.2 seconds for a curve of 1 second, so an animation that does not
    // end fails the test instead of hanging it.
    for (int i = 0; i < 40 && !tapped.IsCompleted(); ++i) runtime.Step(0.03);
    ASSERT_TRUE(tapped.IsCompleted());
    EXPECT_EQ(tile->localScale(), (platform::Vector3{2, 3, 1}));

    // A cancellation leaves the tile where the curve had it.
    platform::CancellationTokenSource stop;
    // Runs on its own source, so the fixture's token is still uncancelled for the last call.
    auto stopped = screen->PlayGearSelectionAnimation(tile, stop.Token());
    runtime.Step(0.03);
    stop.Cancel();
    runtime.Step(0.03);
    ASSERT_TRUE(stopped.IsCompleted());
    EXPECT_NE(tile->localScale(), (platform::Vector3{2, 3, 1}));
    EXPECT_TRUE(screen->PlayGearSelectionAnimation(nullptr, token.Token()).IsCompleted());
}

TEST_F(MergeGearScreenTest, TheMergeAndPreviewTextsNameTheStatOfTheGearsKind) {
    const auto label = [this](const char* name) {
        auto* object = platform::GameObject::Create(name);
        object->transform()->SetParent(screen->transform(), false);
        return object->AddComponent<platform::TextLabel>();
    };
    screen->_oldGearMaxLevelText = label("OldMax");
    screen->_newGearMaxLevelText = label("NewMax");
    screen->_oldGearStat = label("OldStat");
    screen->_newGearStat = label("NewStat");
    screen->_newGearStatValue = label("NewStatValue");
    screen->_newGearText = label("NewText");
    screen->_statTitle = label("StatTitle");
    screen->_gearStatTitle = label("PreviewStatTitle");
    for (const bool attack : {true, false}) {
        screen->SetMergeGearInfo("10", "20", "5", "9", "Sharper", attack);
        screen->SetGearPreviewData("5", "9", "10", "20", "Axe", attack);
        const char* title = attack ? "ATK" : "HP";
        EXPECT_EQ(screen->_statTitle->text(), title);
        EXPECT_EQ(screen->_gearStatTitle->text(), title);
    }
    EXPECT_EQ(screen->_oldGearMaxLevelText->text(), "10");
    EXPECT_EQ(screen->_newGearMaxLevelText->text(), "20");
    EXPECT_EQ(screen->_oldGearStat->text(), "5");
    EXPECT_EQ(screen->_newGearStat->text(), "9");
    EXPECT_EQ(screen->_newGearStatValue->text(), "9");
    // The preview ran last and was given "Axe", yet this label keeps the merge text, so the
    // preview must not write to it.
    EXPECT_EQ(screen->_newGearText->text(), "Sharper");
}

}  // namespace quorvex::tests::MergeGearScreenTest

/*
 * Checks how two progress bar widgets turn a value and a maximum into text, cap scale and centre
 * width, both at once and over time. Bar builds the scene objects, fills the widget's fields by
 * hand and injects a recording sound fake; the tests then call the widget and read back the label
 * and the centre's sizeDelta. Time moves only when Steps advances the shared Runtime, so an
 * animated fill or a level-up loop can be inspected part-way. The Runtime is a fixture member, so
 * it exists before a test body builds its first Bar.
 */
#include "UI/ProgressBarWidget.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/Exceptions.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"

#include "support/FakeSoundHandlers.h"
#include "support/UiScene.h"

using namespace quorvex;
namespace quorvex::tests::ProgressBarWidgetTest {

using platform::TaskStatus;

namespace {

platform::RectTransform* Piece(const std::string& name, platform::GameObject* parent, float width, float height) {
    return support::MakeElement(name, parent, {0, 0}, {width, height})->rectTransform();
}

// A bar 300 wide with caps of 10 (so a centre of up to 280) and a linear fill of 1 s, stepped at 0.1 s.
template <typename Widget>
struct Bar {
    // Raw pointers into the scene: Bar does not delete them, and both dangle once a test destroys
    // the object.
    platform::GameObject* object;
    Widget* widget;
    // Initialised before the constructor body runs, so Inject receives a live recorder, and tests
    // can read the sounds played after the widget is gone.
    std::shared_ptr<fakes::Sounds> sounds = std::make_shared<fakes::Sounds>();

    Bar() {
        auto* canvas = support::MakeCanvas("Canvas");
        object = support::MakeElement("Bar", canvas->gameObject(), {0, 0}, {300, 20});
        widget = object->AddComponent<Widget>();
        widget->_barParent = object->rectTransform();
        widget->leftBarCap = Piece("Left", object, 10, 20);
        // The centre starts at width 0, so any width read later was set by the widget.
        widget->centerBar = Piece("Centre", object, 0, 20);
        widget->rightBarCap = Piece("Right", object, 10, 20);
        widget->textComponent = object->AddComponent<platform::TextLabel>();
        widget->fillAnimationCurve = platform::AnimationCurve{{0.0f, 0.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}};
        widget->Inject(sounds);
    }
    float centre() const { return widget->centerBar.Get()->sizeDelta.x; }
    std::string text() const { return widget->textComponent.Get()->text(); }
};

struct ProgressBarWidgetTest : ::testing::Test {
    platform::Runtime runtime;
    // Advances game time by count times 0.1 s, so 10 steps cover the 1 s fill; tests add a step
    // where they need it finished.
    void Steps(int count) {
        for (int i = 0; i < count; ++i) runtime.Step(0.1);
    }
};

}  // namespace

TEST_F(ProgressBarWidgetTest, TextsRoundHalvesToTheEvenNeighbour) {
    Bar<ProgressBarWidget> bar;
    struct Case {
        bool percentage;
        float value;
        int32_t max;
        const char* text;
    };
    // 1 of 8 is 12.5% and gives 12, 7 of 200 is 3.5% and gives 4: a half goes to the even
    // neighbour. A maximum of 0 gives 0% instead of a division result.
    const Case cases[] = {
        {true, 1, 8, "12%"}, {true, 1, 3, "33%"}, {true, 5, 200, "2%"}, {true, 7, 200, "4%"},
        {true, 3, 0, "0%"},  {false, 2.5f, 10, "2/10"}, {false, 3.5f, 10, "4/10"},
    };
    for (const auto& c : cases) {
        bar.widget->showPercentage = c.percentage;
        bar.widget->UpdateProgressText(c.value, c.max);
        EXPECT_EQ(bar.text(), c.text) << c.value << " of " << c.max;
    }
    Bar<GlomitesProgressBarWidget> glomites;
    glomites.widget->showPercentage = false;
    // This widget takes a fractional maximum: 7.5 keeps its decimal, while 10.0 prints without
    // one.
    for (auto [max, text] : {std::pair{7.5f, "3/7.5"}, std::pair{10.0f, "3/10"}}) {
        glomites.widget->UpdateProgressText(3, max);
        EXPECT_EQ(glomites.text(), text);
    }
}

TEST_F(ProgressBarWidgetTest, TheCentreFillsBetweenTheCapsWhichShrinkBelowTheLimit) {
    Bar<ProgressBarWidget> bar;
    bar.widget->capRescalingLimit = 0.1f;
    struct Case {
        float progress;
        float centre;
        float caps;
    };
    // The centre is progress times 280, held between 0 and 280: 0.05 gives 14 and 1.5 gives 280.
    // Below the limit of 0.1 the caps scale by progress over limit, so 0.05 gives 0.5. That ratio
    // has no lower bound: -1 gives -10 while the centre stays at 0.
    for (const auto& c : {Case{0.05f, 14.0f, 0.5f}, Case{0.2f, 56.0f, 1.0f}, Case{1.5f, 280.0f, 1.0f}, Case{-1, 0, -10}}) {
        bar.widget->UpdateProgressBarSize(c.progress);
        EXPECT_FLOAT_EQ(bar.centre(), c.centre) << c.progress;
        EXPECT_FLOAT_EQ(bar.widget->leftBarCap.Get()->localScale().x, c.caps) << c.progress;
        EXPECT_FLOAT_EQ(bar.widget->rightBarCap.Get()->localScale().x, c.caps) << c.progress;
    }
    // The stored value drops its fraction, 7.9 becoming 7, unlike the texts, which round.
    bar.widget->SetProgress(7.9f, 10);
    EXPECT_EQ(bar.widget->GetCurrentValue(), 7.0f);
}

TEST_F(ProgressBarWidgetTest, AnAnimatedFillFollowsTheCurveOnGameTimeAndLandsOnTheTarget) {
    Bar<ProgressBarWidget> bar;
    // A time scale of 0 stops game time while frames still run, which separates a fill driven by
    // game time from one driven by frames or real time.
    runtime.SetTimeScale(0);
    auto fill = bar.widget->SetProgressAnimated(0, 5, 10, {});
    EXPECT_EQ(bar.text(), "50%") << "the target is shown from the start";
    EXPECT_EQ(bar.sounds->played, std::vector<std::string>{"progress_bar_fill"});
    Steps(5);
    EXPECT_EQ(bar.widget->GetCurrentProgress(), 0.0f) << "no game time, no fill";
    runtime.SetTimeScale(1);
    // Half a second on the linear curve is half way to the target of 0.5, so progress is 0.25 and
    // the centre 0.25 * 280 = 70.
    Steps(5);
    EXPECT_NEAR(bar.widget->GetCurrentProgress(), 0.25f, 1e-5);
    EXPECT_NEAR(bar.centre(), 70.0f, 1e-3);
    Steps(6);
    EXPECT_EQ(fill.Status(), TaskStatus::Succeeded);
    EXPECT_FLOAT_EQ(bar.centre(), 140.0f);
}

// The two ways to stop a fill end differently: a cancelled token completes the task as Succeeded
// at full width, while destroying the object ends it as Canceled with the width untouched.
TEST_F(ProgressBarWidgetTest, CancellingSnapsToTheTargetAndDestroyingLeavesTheBarAsItWas) {
    Bar<ProgressBarWidget> cancelled;
    platform::CancellationTokenSource source;
    auto first = cancelled.widget->SetProgressAnimated(0, 10, 10, source.Token());
    Steps(3);
    source.Cancel();
    Steps(1);
    EXPECT_EQ(first.Status(), TaskStatus::Succeeded);
    EXPECT_FLOAT_EQ(cancelled.centre(), 280.0f);

    Bar<ProgressBarWidget> destroyed;
    auto second = destroyed.widget->SetProgressAnimated(0, 10, 10, {});
    Steps(3);
    const float before = destroyed.centre();
    // Holds the centre's transform beyond the destruction of its object, so its last width can
    // still be read.
    auto centre = destroyed.widget->centerBar.Lock();
    platform::Object::DestroyNow(destroyed.object);
    Steps(2);
    EXPECT_EQ(second.Status(), TaskStatus::Canceled);
    EXPECT_LT(before, 280.0f);
    EXPECT_EQ(centre->sizeDelta.x, before);
}

TEST_F(ProgressBarWidgetTest, ARunningExperienceBarIsBentRatherThanRestarted) {
    Bar<GlomitesProgressBarWidget> bar;
    auto fill = bar.widget->SetProgressAnimated(0, 4, 10, {});
    Steps(2);
    EXPECT_TRUE(bar.widget->IsProgressBarActive());
    // While a fill runs, a second call changes the text and plays its sound but leaves the running
    // end at 4 of 10, hence 0.4 * 280 = 112 below.
    auto second = bar.widget->SetProgressAnimated(4, 8, 10, {});
    EXPECT_EQ(second.Status(), TaskStatus::Succeeded) << "returns at once";
    EXPECT_EQ(bar.text(), "80%");
    EXPECT_EQ(bar.sounds->played.size(), 2u);
    Steps(9);
    EXPECT_EQ(fill.Status(), TaskStatus::Succeeded);
    EXPECT_FLOAT_EQ(bar.centre(), 112.0f) << "the second call did not move the end";

    auto third = bar.widget->SetProgressAnimated(0, 4, 10, {});
    Steps(2);
    // Unlike a second SetProgressAnimated, this moves the end of the running fill: it lands on 0.9
    // * 280 = 252.
    bar.widget->UpdateAnimationEnd(9, 10);
    EXPECT_EQ(bar.text(), "90%");
    Steps(9);
    EXPECT_FALSE(bar.widget->IsProgressBarActive());
    EXPECT_FLOAT_EQ(bar.centre(), 252.0f);

    bar.widget->SetAnimationToZero(0);
    EXPECT_EQ(bar.text(), "0%");
    EXPECT_FLOAT_EQ(bar.centre(), 0.0f) << "idle: at once";
}

TEST_F(ProgressBarWidgetTest, TheLevelUpLoopsUntilTheWrapModeLetsItEnd) {
    Bar<GlomitesProgressBarWidget> bar;
    EXPECT_TRUE(bar.widget->DoLevelUpAnimation({}).IsCompleted()) << "no player";
    auto timeline = std::make_shared<platform::TimelineAsset>("LevelUp", 0.3);
    auto sprite = std::make_shared<platform::Sprite>();
    bar.widget->_director = bar.object->AddComponent<platform::PlayableDirector>();
    bar.widget->_levelUpAsset = timeline;
    bar.widget->_fillImage = bar.object->GetComponent<platform::Image>();
    bar.widget->_progressBarSprite = sprite;
    auto levelUp = bar.widget->DoLevelUpAnimation({});
    // One second is more than three lengths of the 0.3 s timeline, so a task still pending here
    // must be looping.
    Steps(10);
    EXPECT_FALSE(levelUp.IsCompleted()) << "looping";
    bar.widget->SetDirectorWrapMode(platform::DirectorWrapMode::None);
    Steps(5);
    EXPECT_EQ(levelUp.Status(), TaskStatus::Succeeded);
    // The fill image carries the bar's sprite once the level-up has ended.
    EXPECT_EQ(bar.widget->_fillImage.Get()->sprite.Get(), sprite.get());
}

}  // namespace quorvex::tests::ProgressBarWidgetTest

/*
 * Drives single resource views through hiding, flying, identifying and choosing sprites, without
 * the presenter. Each entry of Cases is a name and a function that receives a fresh Fixture; the
 * one test at the end runs them in turn. Flights read their curves, delays and durations from an
 * animation object shared by the fixture and its views, and they advance only when Step runs
 * frames. A case therefore sets up the animation, starts the flight, steps time and then looks at
 * the view, the task and the callbacks.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/Runtime.h"
#include "platform/tasks/CancellationToken.h"

#include "Rewards/ResourcePresenter/GearDuplicateResourceView.h"
#include "Rewards/ResourcePresenter/ResourceView.h"
#include "ViewTemplates.h"
#include "support/CountingHandle.h"

using namespace quorvex;

namespace quorvex::tests::ResourceViewTest {

namespace {

// Counts completions the way a wallet handle is asked for them.
using fakes::CountingHandle;

// Views flying along straight curves, in frames of 0.1 s.
struct Fixture {
    // Comes first so that it outlives the templates and is there before any view is made.
    platform::Runtime runtime;
    std::vector<std::shared_ptr<platform::GameObject>> templates;
    // Views made here share this one object, so a case may still change it after Make, as long as
    // the flight has not started.
    std::shared_ptr<ResourcePresentationAnimation> animation = std::make_shared<ResourcePresentationAnimation>();

    Fixture() {
        animation->showTranslateX = platform::AnimationCurve::Linear(0, 0, 1, 1);
        animation->showTranslateY = platform::AnimationCurve::Linear(0, 0, 1, 1);
        // Show ends at scale 1.5 and hide at 0.5, so the final scale tells which set of curves was
        // used.
        animation->showContentScale = platform::AnimationCurve::Linear(0, 0.2f, 1, 1.5f);
        animation->hideTranslateX = platform::AnimationCurve::Linear(0, 0, 1, 1);
        // Overshoots: y runs twice as fast as x.
        animation->hideTranslateY = platform::AnimationCurve::Linear(0, 0, 1, 2);
        animation->hideContentScale = platform::AnimationCurve::Linear(0, 1, 1, 0.5f);
        // With a duration of one second, the time on a curve equals the seconds flown.
        animation->hideDuration = 1;
    }
    template <typename View = ResourceView>
    View* Make(ResourceType type = ResourceType::Coins, const std::string& id = "Coins") {
        templates.push_back(viewtemplates::Make<View>(type, id));
        View* view = viewtemplates::Spawn<View>(templates.back());
        view->SetPresentationAnimation(animation);
        // Targets are taken as local positions, which is why the cases compare localPosition.
        view->SetIsInLocalSpace(true);
        return view;
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) runtime.Step(0.1);
    }
};

// Reads x alone as the measure of the content's scale.
float ContentScale(const ResourceView& view) { return view._contentTransform.Get()->localScale().x; }

struct Case {
    const char* name;
    std::function<void(Fixture&)> run;
};

const std::vector<Case>& Cases() {
    // Built once and then reused; the functions capture nothing and get all their state from the
    // fixture, so no case depends on another.
    static const std::vector<Case> cases{
        {"an amount hidden first stays hidden when the text is enabled",
         [](Fixture& f) {
             auto* view = f.Make();
             // The order is the point: enabling the text afterwards must not undo the hiding. Once
             // the hiding is lifted, EnableText is called again to bring the text back.
             view->SetHideAmount(true);
             view->EnableText(true);
             EXPECT_FALSE(view->_amountText.Get()->gameObject()->activeSelf());
             view->SetHideAmount(false);
             view->EnableText(true);
             EXPECT_TRUE(view->_amountText.Get()->gameObject()->activeSelf());
         }},
        {"a flight of no duration lands at once with the curve's end scale",
         [](Fixture& f) {
             auto* view = f.Make();
             f.animation->showDuration = 0;
             view->SetAnimationToPos({100, 50, 4}, true);
             auto show = view->ShowAnimated(nullptr, 0, {});
             // Checked without a single Step: the task is finished by the time ShowAnimated
             // returns.
             EXPECT_TRUE(show.IsCompleted());
             EXPECT_EQ(view->transform()->localPosition(), (platform::Vector3{100, 50, 4}));
             EXPECT_FLOAT_EQ(ContentScale(*view), 1.5f);
         }},
        {"a curve flight follows the curves, and a cancelled one still lands and completes its handle",
         [](Fixture& f) {
             auto* view = f.Make();
             view->transform()->SetLocalPosition({0, 0, 0});
             view->SetAnimationToPos({100, 40, 10}, true);
             auto handle = std::make_shared<CountingHandle>();
             int particleDied = 0;
             platform::CancellationTokenSource cancel;
             auto hide = view->HideAnimated(nullptr, 0, handle, [&] { ++particleDied; }, cancel.Token());
             // Two frames of 0.1 s bring the flight to t = 0.2, where the scale is 1 - 0.2 × 0.5 =
             // 0.9.
             f.Step(2);
             // t = 0.2: x = 100 × 0.2, y = 40 × curveY(0.2) = 40 × 0.4, z = 10 × 0.2.
             auto at = view->transform()->localPosition();
             EXPECT_NEAR(at.x, 20, 1e-3);
             EXPECT_NEAR(at.y, 16, 1e-3);
             EXPECT_NEAR(at.z, 2, 1e-3);
             EXPECT_NEAR(ContentScale(*view), 0.9f, 1e-4);
             EXPECT_EQ(handle->completions, 0);
             cancel.Cancel();
             // The cancellation takes effect within the next frame. The task then ends as
             // Succeeded, and the handle is completed exactly once.
             f.Step();
             ASSERT_TRUE(hide.IsCompleted());
             EXPECT_EQ(hide.Status(), platform::TaskStatus::Succeeded);
             EXPECT_EQ(handle->completions, 1);
             EXPECT_EQ(particleDied, 0);
             // Landing uses the target itself, not the end of the curves: the y curve ends at 2,
             // which would put the view at 80 and not 40.
             EXPECT_EQ(view->transform()->localPosition(), (platform::Vector3{100, 40, 10}));
             EXPECT_FLOAT_EQ(ContentScale(*view), 0.5f);
         }},
        {"a timeline hide cancelled in its start delay still completes its handle",
         [](Fixture& f) {
             auto* view = f.Make();
             f.animation->hideResourceAnimationType = ResourceAnimationType::Timeline;
             // The view is number 1, so it waits 0.5 s before starting; cancelling after one frame
             // of 0.1 s falls inside that wait.
             f.animation->hideDelayBetweenRewards = 0.5f;
             auto handle = std::make_shared<CountingHandle>();
             int started = 0;
             int particleDied = 0;
             platform::CancellationTokenSource cancel;
             auto hide = view->HideAnimated([&] { ++started; }, 1, handle, [&] { ++particleDied; }, cancel.Token());
             f.Step();
             cancel.Cancel();
             f.Step();
             ASSERT_TRUE(hide.IsCompleted());
             // Unlike the cancelled curve flight this one ends as Canceled, yet the handle still
             // has to be completed, and neither callback runs.
             EXPECT_EQ(hide.Status(), platform::TaskStatus::Canceled);
             EXPECT_EQ(handle->completions, 1);
             EXPECT_EQ(started, 0);
             EXPECT_EQ(particleDied, 0);
         }},
        {"flights numbered 0, 1 and 2 start 0.1 s apart",
         [](Fixture& f) {
             f.animation->showDelayBetweenRewards = 0.1f;
             // Shorter than one frame, so that the start times depend on the delays and not on how
             // long a flight takes.
             f.animation->showDuration = 0.05f;
             std::vector<float> starts;
             // Holds the tasks while the flights are still running.
             std::vector<platform::Task<>> shows;
             for (int32_t i = 0; i < 3; ++i) {
                 auto* view = f.Make();
                 shows.push_back(view->ShowAnimated([&] { starts.push_back(f.runtime.time()); }, i, {}));
             }
             // Four frames cover 0.4 s, enough for the last start at 2 × 0.1 = 0.2 s.
             f.Step(4);
             ASSERT_EQ(starts.size(), 3u);
             EXPECT_NEAR(starts[0], 0.0f, 1e-4);
             EXPECT_NEAR(starts[1], 0.1f, 1e-4);
             EXPECT_NEAR(starts[2], 0.2f, 1e-4);
         }},
        {"a dynamic identifier matches only a dynamic view of that id",
         [](Fixture& f) {
             auto* coins = f.Make(ResourceType::Coins, "Coins");
             auto* boost = f.Make(ResourceType::Dynamic, "boost");
             EXPECT_FALSE(coins->HasResourceData(ResourceType::Dynamic, "Coins"));
             // For types other than Dynamic the key is ignored and the type alone decides.
             EXPECT_TRUE(coins->HasResourceData(ResourceType::Coins, "any key"));
             EXPECT_TRUE(boost->HasResourceData(ResourceType::Dynamic, "boost"));
             EXPECT_FALSE(boost->HasResourceData(ResourceType::Dynamic, "shield"));
             EXPECT_FALSE(boost->HasResourceData(ResourceType::Coins, "boost"));
         }},
        {"a rarity key is read ignoring case and an unknown one shows the common sprite",
         [](Fixture& f) {
             auto* duplicates = f.Make<GearDuplicateResourceView>(ResourceType::GearDuplicates, "GearDuplicates");
             auto common = std::make_shared<platform::Sprite>();
             auto epic = std::make_shared<platform::Sprite>();
             duplicates->_commonSprite = common;
             duplicates->_epicSprite = epic;
             // Epic goes first so that the unknown key after it has to change the icon to give the
             // common sprite.
             duplicates->SetRarityType(std::string_view("EPIC"));
             EXPECT_EQ(duplicates->_icon.Get()->sprite.Get(), epic.get());
             duplicates->SetRarityType(std::string_view("shiny"));
             EXPECT_EQ(duplicates->_icon.Get()->sprite.Get(), common.get());
             // No sprite for a rarity leaves the icon as it was.
             duplicates->SetRarityType(GearRarityType::Mythical);
             EXPECT_EQ(duplicates->_icon.Get()->sprite.Get(), common.get());
         }},
    };
    return cases;
}

}  // namespace

TEST(ResourceView, BehavesAsEachCaseSays) {
    for (const Case& testCase : Cases()) {
        SCOPED_TRACE(testCase.name);
        // A new fixture for each case resets time, curves and views. A failed ASSERT inside a case
        // leaves only that case's function, so the remaining ones still run.
        Fixture fixture;
        testCase.run(fixture);
    }
}

}  // namespace quorvex::tests::ResourceViewTest

/*
 * A pointer hint is followed through its life: a request for a hint type plays a sound, shows the
 * finger at its target and may add a tooltip, and later frames move both with the target until
 * they are hidden, replaced or disposed of. The one finger is reused between hints, whereas a
 * tooltip is made for its hint and removed when another takes its place. Tasks advance with the
 * stepped frames, so the tests wait for known animation lengths. The root's child count shows what
 * is left: one for the finger and one for each living tooltip.
 */
#include "UI/PointerHints/GamePointerHintSystem.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/Exceptions.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"

#include "UI/Layout/UIScaleProxy.h"
#include "Utils/Scene/UiRectExtension.h"
#include "src/UI/Tooltips/TooltipTestScene.h"
#include "support/FakeSoundHandlers.h"

using namespace quorvex;
namespace quorvex::tests::GamePointerHintSystemTest {

using tooltip_test::EnterExitController;

namespace {

// Marks the looked-up text, so the tooltip's wording can be traced to the key in the
// configuration.
struct HintEchoLocalization : GamePointerHintSystem::LocalizationHandler {
    LocalizedStringResponse Invoke(const LocalizedStringRequest& request) override { return {"<" + request.key + ">"}; }
};

// A finger whose show lasts 0.3 s and hide 0.2 s; the evolve hint has a tooltip (appear 0.2 s,
// disappear 0.1 s), the store hint a tooltip without a disappear timeline, the crate hint none.
struct PointerHintTest : ::testing::Test {
    platform::Runtime runtime;
    std::shared_ptr<fakes::UIRootService> root = tooltip_test::CanvasRoot();
    std::shared_ptr<fakes::Sounds> sound = std::make_shared<fakes::Sounds>();
    std::shared_ptr<GamePointerHintConfiguration> config = std::make_shared<GamePointerHintConfiguration>();
    std::shared_ptr<platform::AnimatorController> fingerAnimation = EnterExitController("Show", 0.3f, "Hide", 0.2f);
    // The configuration receives these timelines as raw pointers, so the fixture has to own them
    // for as long as the system runs.
    std::shared_ptr<platform::TimelineAsset> appear = std::make_shared<platform::TimelineAsset>("Appear", 0.2);
    std::shared_ptr<platform::TimelineAsset> disappear = std::make_shared<platform::TimelineAsset>("Disappear", 0.1);
    std::shared_ptr<platform::GameObject> fingerTemplate =
        platform::GameObject::CreateDetached("PointerHint", platform::TransformKind::Rect);
    std::shared_ptr<platform::GameObject> tooltipTemplate =
        platform::GameObject::CreateDetached("HintTooltip", platform::TransformKind::Rect);
    platform::GameObject* target = platform::GameObject::Create("EvolveButton");
    // Last in the fixture, so it is torn down before the templates, the configuration and the root
    // it was built from.
    std::unique_ptr<GamePointerHintSystem> system;

    // The local owner ends with this function, so the returned raw pointer relies on the parent
    // keeping the child alive; attaching it has to come before the return.
    platform::GameObject* Child(platform::GameObject* parent, const std::string& name) {
        auto child = platform::GameObject::CreateDetached(name, platform::TransformKind::Rect);
        child->transform()->SetParent(parent->transform(), false);
        return child.get();
    }

    void SetUp() override {
        // The canvas size enters the conversion from world to interface positions, so it is fixed
        // before any hint is placed.
        root->screenSpace->sizeDelta = {1080, 2340};
        auto* finger = fingerTemplate->AddComponent<GamePointerHintView>();
        finger->_animator = fingerTemplate->AddComponent<platform::Animator>();
        finger->_animator->SetController(fingerAnimation.get());
        finger->_canvas = fingerTemplate->AddComponent<platform::Canvas>();
        // Two nested rectangles share the work: the outer one follows the target, while the inner
        // one carries the hint's rotation, flip and offset. A change to one therefore does not
        // disturb the other.
        finger->_pointerParent = Child(fingerTemplate.get(), "Parent")->rectTransform();
        finger->_pointer = Child(finger->_pointerParent->gameObject(), "Finger")->rectTransform();
        auto* tooltip = tooltipTemplate->AddComponent<GamePointerHintTooltipView>();
        tooltip->_timelinePlayer = tooltipTemplate->AddComponent<platform::PlayableDirector>();
        tooltip->_tooltipText = Child(tooltipTemplate.get(), "Text")->AddComponent<platform::TextLabel>();

        GamePointerHintConfiguration::PointerHintInfo evolve;
        // The values differ from a neutral pose, so a setting that is not applied shows up in the
        // tests.
        evolve.rotation = 45;
        evolve.flipY = true;
        evolve.offset = {10, 20};
        evolve.tooltipTemplate = tooltipTemplate.get();
        evolve.tooltipLocalizationKey = "hint_evolve";
        evolve.tooltipLocalPosition = {0, 100};
        evolve.appearTimeline = appear.get();
        evolve.disappearTimeline = disappear.get();
        // Copied from evolve, so the two hints differ only in the flip and in the missing
        // disappear timeline.
        GamePointerHintConfiguration::PointerHintInfo store = evolve;
        store.disappearTimeline = nullptr;
        store.flipY = false;
        // Left at its defaults, this hint has no tooltip.
        GamePointerHintConfiguration::PointerHintInfo crate;
        config->pointerHintData.pointerHintTemplate = finger;
        // Keys and values are given as two parallel lists, so their order has to match: the second
        // type belongs to store and the third to crate.
        config->pointerHintData.hintViewInfoList = {
            {PointerHintType::TutorialOpenEvolveMenu, PointerHintType::TutorialOpenStoreMenu,
             PointerHintType::TutorialBuySilvercrate},
            {evolve, store, crate}};
        system = std::make_unique<GamePointerHintSystem>(root, config.get(), sound, std::make_shared<HintEchoLocalization>());
    }

    ShowPointerHintRequest Request(PointerHintType type) const {
        ShowPointerHintRequest request;
        request.hintType = type;
        // The target is an ordinary world object and the request does not mark it as lying in the
        // canvas, so its position is converted through the camera.
        request.locator = target->transform();
        return request;
    }
    platform::GameObject* finger() const { return system->controller()->gameObject(); }
    void StepFor(double seconds, double dt = 0.05) {
        // The margin absorbs rounding in the running sum, so a whole number of steps is not
        // followed by one more.
        for (double at = 0; at < seconds - 1e-9; at += dt) runtime.Step(dt);
    }
    platform::Vector2 Expected(platform::Vector3 world) const {
        // The current shared scale ratio is passed in, so the expected position stays right even
        // if an earlier test has changed that ratio.
        return UiRectExtension::TransformWorldPosToUIPos(*root->screenSpace, world, *root->camera, false,
                                                         UIScaleProxy::scaleRatio());
    }
};

}  // namespace

TEST_F(PointerHintTest, TheFingerIsMadeOnceHiddenOnTopOfEveryCanvas) {
    EXPECT_EQ(finger()->parent(), root->screenSpace->gameObject());
    EXPECT_EQ(finger()->name, "PointerHint");
    EXPECT_FALSE(finger()->activeSelf());
    // This lies above the 32001 that the focus overlay gives to lifted canvases, so the finger is
    // drawn over them as well.
    EXPECT_EQ(system->controller()->_canvas->sortingOrder, 32767);
}

TEST_F(PointerHintTest, AHintPlaysItsSoundPlacesTheFingerAndTooltipAndEndsAfterBothShows) {
    auto response = system->Invoke(Request(PointerHintType::TutorialOpenEvolveMenu));
    // The sound, the pose and the tooltip text are checked before any frame has run: the request
    // applies them immediately, and only the animations take time.
    EXPECT_EQ(sound->played, std::vector<std::string>{"tutorial_pointing_finger"});
    EXPECT_TRUE(finger()->activeSelf());
    auto* pointer = system->controller()->_pointer.Get();
    EXPECT_NEAR(pointer->localEulerAngles().z, 45, 1e-3);
    EXPECT_FLOAT_EQ(pointer->localScale().y, -1);
    EXPECT_FLOAT_EQ(pointer->anchoredPosition.x, 10);
    auto* tooltip = system->activeTooltipView();
    ASSERT_NE(tooltip, nullptr);
    EXPECT_EQ(tooltip->_tooltipText->text(), "<hint_evolve>");
    EXPECT_EQ(tooltip->gameObject()->name, "HintTooltip");
    // At 0.25 s the tooltip's 0.2 s appearance is over, but the finger's 0.3 s show is not. After
    // 0.2 s more, at 0.45 s, both have ended and so has the task.
    StepFor(0.25);
    EXPECT_FALSE(response.showTask.IsCompleted()) << "the finger still shows";
    StepFor(0.2);
    EXPECT_EQ(response.showTask.Status(), platform::TaskStatus::Succeeded);

    // Again without a flip: the sign comes back, the magnitude stays.
    system->Invoke(Request(PointerHintType::TutorialOpenStoreMenu));
    EXPECT_FLOAT_EQ(pointer->localScale().y, 1);
}

TEST_F(PointerHintTest, FingerAndTooltipFollowTheTargetAndGoWhenItIsDestroyed) {
    system->Invoke(Request(PointerHintType::TutorialOpenEvolveMenu));
    runtime.Step();
    auto* parent = system->controller()->_pointerParent.Get();
    auto* tooltip = system->activeTooltipView();
    // The target moves after the hint was placed, so the new position can only come from the
    // following done on each frame.
    target->transform()->SetPosition({0.5f, 1.0f, 0});
    runtime.Step();
    const platform::Vector2 expected = Expected({0.5f, 1.0f, 0});
    EXPECT_NEAR(parent->localPosition().x, expected.x, 1e-3);
    EXPECT_NEAR(parent->localPosition().y, expected.y, 1e-3);
    // The tooltip follows the same point as the finger, raised by its configured local position of
    // (0, 100).
    EXPECT_NEAR(tooltip->transform()->localPosition().y, expected.y + 100, 1e-3);

    platform::Object::DestroyNow(target);
    runtime.Step();
    // The second frame leaves time for removals that were put off when the lost target was
    // noticed.
    runtime.Step();
    EXPECT_FALSE(finger()->activeSelf());
    EXPECT_EQ(system->activeTooltipView(), nullptr);
    EXPECT_EQ(root->screenSpace->childCount(), 1) << "only the finger stays";
}

TEST_F(PointerHintTest, ANewerHintHidesTheTooltipItReplaces) {
    system->Invoke(Request(PointerHintType::TutorialOpenEvolveMenu));
    StepFor(0.5);
    // Held as an object reference because it tests false once the object is destroyed; a raw
    // pointer would dangle at the later check.
    platform::ObjectRef<GamePointerHintTooltipView> first = system->activeTooltipView();
    system->Invoke(Request(PointerHintType::TutorialOpenStoreMenu));
    EXPECT_NE(system->activeTooltipView(), first.Get());
    // 0.3 s is well past the 0.1 s disappear timeline of the replaced tooltip.
    StepFor(0.3);
    EXPECT_FALSE(first) << "the former tooltip played its disappear timeline and went";
    // The finger and the new tooltip.
    EXPECT_EQ(root->screenSpace->childCount(), 2);

    // A hint without a tooltip leaves the shown one alone.
    platform::ObjectRef<GamePointerHintTooltipView> second = system->activeTooltipView();
    system->Invoke(Request(PointerHintType::TutorialBuySilvercrate));
    StepFor(0.3);
    EXPECT_TRUE(second);
    EXPECT_EQ(system->activeTooltipView(), second.Get());
}

TEST_F(PointerHintTest, HidingEndsAfterTheExitAndAShowRightAfterAHideWins) {
    auto response = system->Invoke(Request(PointerHintType::TutorialOpenStoreMenu));
    StepFor(0.5);
    auto hidden = response.hidePointerHintMethod();
    // The system lets go of the tooltip as soon as the hide is called, before a frame has run and
    // before the finger's exit ends.
    EXPECT_EQ(system->activeTooltipView(), nullptr);
    runtime.Step();
    EXPECT_EQ(root->screenSpace->childCount(), 1) << "no disappear timeline: the tooltip goes at once";
    // The finger's exit lasts 0.2 s, so the hide task has ended by then.
    StepFor(0.3);
    EXPECT_TRUE(hidden.IsCompleted());
    EXPECT_FALSE(finger()->activeSelf());

    auto again = system->Invoke(Request(PointerHintType::TutorialBuySilvercrate));
    StepFor(0.5);
    // The hide is still under way when the next request arrives, since no frame runs between them.
    // Its task must complete all the same, or a caller waiting on it would hang.
    auto cut = again.hidePointerHintMethod();
    ShowPointerHintRequest plain;
    // With this set, neither a hint type nor a target is needed: the finger simply comes back.
    plain.showWithoutParams = true;
    auto shownAgain = system->Invoke(plain);
    StepFor(0.5);
    EXPECT_TRUE(cut.IsCompleted());
    EXPECT_TRUE(finger()->activeSelf()) << "the show cancelled the hide";
    // The two sounds belong to the store and crate requests.
    EXPECT_EQ(sound->played.size(), 2u) << "a show without parameters plays no sound";
}

TEST_F(PointerHintTest, AnUnconfiguredHintFailsAndDisposeRemovesEverything) {
    // The exception leaves Invoke directly and not through a task, and the system still accepts
    // the request on the next line.
    EXPECT_THROW(system->Invoke(Request(PointerHintType::TutorialOpenLeaderboard)), platform::KeyNotFoundException);
    auto response = system->Invoke(Request(PointerHintType::TutorialOpenEvolveMenu));
    runtime.Step();
    // Disposal comes one frame into a 0.3 s show, so the task is cut short but must not stay open.
    // The check asks for completion only and leaves the final status undecided.
    system->Dispose();
    StepFor(0.1);
    EXPECT_TRUE(response.showTask.IsCompleted());
    // Unlike hiding, which keeps the finger for reuse, disposal removes the finger as well.
    EXPECT_EQ(root->screenSpace->childCount(), 0);
}

}  // namespace quorvex::tests::GamePointerHintSystemTest

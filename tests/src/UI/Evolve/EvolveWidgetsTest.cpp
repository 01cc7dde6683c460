/*
 * Covers the small widgets of the evolve screen: a skill node with its red pip, tooltip anchor,
 * vine images and timelines, and the button and level texts. The fixture makes one rect node
 * carrying the skill component, and each test attaches just the children it needs and sets the
 * component's fields directly. Only the timeline test steps the runtime; the other calls take
 * effect at once.
 */
#include <gtest/gtest.h>

#include <memory>

#include "UI/Evolve/EvolveWidgets.h"
#include "platform/Exceptions.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"

using namespace quorvex;
namespace quorvex::tests::EvolveWidgetsTest {

using platform::TaskStatus;

namespace {

struct EvolveWidgetsTest : ::testing::Test {
    platform::Runtime runtime;
    platform::GameObject* node = platform::GameObject::Create("Skill", platform::TransformKind::Rect);
    EvolveSkillComponent* skill = node->AddComponent<EvolveSkillComponent>();

    // Parented without keeping the world position, so a child's local values are not recalculated
    // from the parent.
    platform::GameObject* Child(const std::string& name) {
        auto* child = platform::GameObject::Create(name, platform::TransformKind::Rect);
        child->transform()->SetParent(node->transform(), false);
        return child;
    }
    int FramesUntilDone(const platform::Task<>& task) {
        int frames = 0;
        // At most 50 frames of 0.1 s, so a timeline that never ends cannot hang the test.
        while (!task.IsCompleted() && frames < 50) {
            runtime.Step(0.1);
            ++frames;
        }
        return frames;
    }
};

}  // namespace

TEST_F(EvolveWidgetsTest, ARightSidePipIsShiftedOnceFromItsSetPosition) {
    auto* pip = Child("RedPip");
    // The right side moves the pip by -26, from 40 to 14, and leaves y at 12. The shift must
    // always start from this set position: applied to the current one, a second refresh would give
    // -12.
    pip->rectTransform()->anchoredPosition = {40, 12};
    skill->_redPip = pip;
    // The same pip serves both sides, so the refreshes made on the left must not have moved it
    // before the right side is tried.
    for (bool left : {true, false}) {
        skill->_isOnLeftSide = left;
        for (int refresh = 0; refresh < 3; ++refresh) {
            skill->SetRedPipActive(false);
            EXPECT_FALSE(pip->activeSelf());
            skill->SetRedPipActive(true);
            EXPECT_TRUE(pip->activeSelf());
            EXPECT_EQ(pip->rectTransform()->anchoredPosition, (platform::Vector2{left ? 40.0f : 14.0f, 12.0f}))
                << (left ? "left" : "right") << " refresh " << refresh;
        }
    }
}

TEST_F(EvolveWidgetsTest, TheTooltipAnchorFollowsTheKindAndSideOfTheNode) {
    auto* locator = Child("Tooltip")->rectTransform();
    // The depth of 3 must survive every call; only x and y are replaced.
    locator->SetLocalPosition({5, 5, 3});
    skill->_tooltipLocator = locator;
    struct Case {
        bool small;
        bool left;
        float x;
        float y;
    };
    // A small node has a different anchor for each side. For the others the side makes no
    // difference, and both give 0 and 29.2.
    for (const auto& c : {Case{true, true, -58, 1}, Case{true, false, -57.63f, 0}, Case{false, true, 0, 29.2f},
                          Case{false, false, 0, 29.2f}}) {
        skill->_isOnLeftSide = c.left;
        skill->SetTooltipLocatorPosition(c.small);
        EXPECT_EQ(locator->localPosition(), (platform::Vector3{c.x, c.y, 3})) << c.small << c.left;
    }
}

TEST_F(EvolveWidgetsTest, TakenVinesGetTheirSpritesAndBoxesAreRequired) {
    // Asked before any box image is assigned, so the empty list is reported as an exception and
    // not as a null rect.
    EXPECT_THROW(skill->GetBoxImageRectTransform(), platform::ArgumentOutOfRangeException);
    auto vine = std::make_shared<platform::Sprite>();
    auto box = std::make_shared<platform::Sprite>();
    skill->_takenVineSprite = vine;
    skill->_takenVineBoxSprite = box;
    auto* vineImage = Child("Vine")->AddComponent<platform::Image>();
    auto* boxImage = Child("Box")->AddComponent<platform::Image>();
    skill->_takenVineImages = {vineImage};
    skill->_takenVineBoxImages = {boxImage};
    skill->SetVineAsTaken();
    // Vine and box images have separate sprites, and comparing pointers shows that the two are not
    // swapped.
    EXPECT_EQ(vineImage->sprite.Get(), vine.get());
    EXPECT_EQ(boxImage->sprite.Get(), box.get());
    EXPECT_EQ(skill->GetBoxImageRectTransform(), boxImage->gameObject()->rectTransform());
    EXPECT_EQ(skill->GetRectTransform(), node->rectTransform());
}

TEST_F(EvolveWidgetsTest, TheAcquiredTimelineEndsOnItsLastFrameAndTheIdleOneLoops) {
    auto acquired = std::make_shared<platform::TimelineAsset>("Acquired", 0.3);
    auto idle = std::make_shared<platform::TimelineAsset>("Idle", 0.3);
    auto* director = node->AddComponent<platform::PlayableDirector>();
    skill->_director = director;
    skill->_skillAcquiredTimelineAsset = acquired;
    skill->_idleTimelineAsset = idle;

    auto played = skill->PlaySkillAcquired({});
    // A 0.3 s timeline needs about three frames of 0.1 s; the limit of 5 leaves room for frames
    // spent on starting and on noticing the end.
    EXPECT_LE(FramesUntilDone(played), 5);
    EXPECT_EQ(played.Status(), TaskStatus::Succeeded);
    EXPECT_DOUBLE_EQ(director->time(), 0.3) << "the last frame stays shown";

    platform::CancellationTokenSource source;
    auto looping = skill->PlayIdleAnimation(source.Token());
    // Twenty frames are 2 s, more than six lengths of the idle timeline, so a task still pending
    // means that it loops.
    for (int i = 0; i < 20; ++i) runtime.Step(0.1);
    EXPECT_FALSE(looping.IsCompleted());
    EXPECT_EQ(director->playableAsset(), idle.get());
    source.Cancel();
    runtime.Step(0.1);
    // The loop has no end of its own, so cancelling it is reported as Canceled.
    EXPECT_EQ(looping.Status(), TaskStatus::Canceled);
}

TEST_F(EvolveWidgetsTest, TheButtonTurnsRedWhenShortAndShowsItsCurrencyIcon) {
    auto* button = node->AddComponent<EvolveButtonComponent>();
    button->_buttonText = Child("Text")->AddComponent<platform::TextLabel>();
    button->_buyText = Child("Buy")->AddComponent<platform::TextLabel>();
    button->_buttonText.Get()->color = {0.5f, 0.5f, 0.5f, 1};
    // Being able to pay leaves the label's own colour alone instead of setting a fixed one.
    button->SetTextColor(true);
    EXPECT_EQ(button->_buttonText.Get()->color, (platform::Color{0.5f, 0.5f, 0.5f, 1}));
    button->SetTextColor(false);
    // The colour is not restored by a later true: once red, the label stays red until something
    // else changes it.
    button->SetTextColor(true);
    EXPECT_EQ(button->_buttonText.Get()->color, (platform::Color{1, 0, 0, 1})) << "stays red";
    // The number goes into the text's sprite tag as it is, followed by the "x" before an amount.
    button->SetIconCurrency(16);
    EXPECT_EQ(button->_buyText.Get()->text(), "<sprite=16> x");

    // A separate component on the same node, which passes its text to the label unchanged.
    auto* level = node->AddComponent<EvolveLevelRequiredComponent>();
    level->_evolveLevelReqText = Child("Level")->AddComponent<platform::TextLabel>();
    level->SetEvolveLevelReqText("Level 7");
    EXPECT_EQ(level->_evolveLevelReqText.Get()->text(), "Level 7");
}

}  // namespace quorvex::tests::EvolveWidgetsTest

/*
 * Checks that a message's height against its view decides where the message is pinned and whether
 * the view may overscroll, and that enabling, disabling and positioning reach the ScrollRect. The
 * fixture wires view and message together by hand, and a test sets the height before it calls
 * SetScrollMode, because the mode is chosen from that height.
 */
#include <gtest/gtest.h>

#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/ScrollRect.h"
#include "UI/ScrollComponent.h"

using namespace quorvex;
namespace quorvex::tests::ScrollComponentTest {

using platform::ScrollRect;
using platform::Vector2;

namespace {

// A 600 × 400 scroll view over a message of a height the test picks.
struct ScrollComponentTest : ::testing::Test {
    // Members initialise in declaration order, so the runtime is up before the Create and
    // AddComponent calls below, and `view` must precede its two components.
    platform::Runtime runtime;
    platform::GameObject* view = platform::GameObject::Create("Scroll", platform::TransformKind::Rect);
    platform::GameObject* message = platform::GameObject::Create("Message", platform::TransformKind::Rect);
    ScrollRect* scrollRect = view->AddComponent<ScrollRect>();
    ScrollComponent* scroll = view->AddComponent<ScrollComponent>();

    ScrollComponentTest() {
        view->rectTransform()->sizeDelta = {600, 400};
        message->transform()->SetParent(view->transform(), false);
        scrollRect->content = message->rectTransform();
        scroll->_scrollRect = scrollRect;
        scroll->_messageContainer = message->rectTransform();
    }

    void SetMessageHeight(float height) { message->rectTransform()->sizeDelta = {600, height}; }
};

}  // namespace

TEST_F(ScrollComponentTest, ShortMessagesSitCentredOrAtTheTopAndLongOnesScroll) {
    struct Case {
        float height;
        bool centered;
        Vector2 pivot;
        ScrollRect::MovementType movement;
    };
    // A height of 400 equals the view's and still counts as fitting. At 900 the message overflows,
    // so `centered` no longer matters and the pivot goes to the top edge.
    const Case cases[] = {
        {300, true, {0.5f, 0.5f}, ScrollRect::MovementType::Clamped},
        {400, true, {0.5f, 0.5f}, ScrollRect::MovementType::Clamped},
        {300, false, {0.5f, 1.0f}, ScrollRect::MovementType::Clamped},
        {900, true, {0.5f, 1.0f}, ScrollRect::MovementType::Elastic},
        {900, false, {0.5f, 1.0f}, ScrollRect::MovementType::Elastic},
    };
    for (const auto& c : cases) {
        // No case expects a (0, 0) pivot, so a value left by the previous case cannot pass for a
        // new one.
        message->rectTransform()->pivot = {0, 0};
        SetMessageHeight(c.height);
        scroll->SetScrollMode(c.centered);
        EXPECT_EQ(message->rectTransform()->pivot, c.pivot) << c.height << (c.centered ? " centred" : "");
        EXPECT_EQ(scrollRect->movementType, c.movement) << c.height << (c.centered ? " centred" : "");
    }
}

TEST_F(ScrollComponentTest, ScrollingSwitchesAndPositionsPassToTheView) {
    // 900 over a view of 400 leaves 500 units to travel, which gives the normalized positions
    // below something to move.
    SetMessageHeight(900);
    scroll->SetScrollMode(false);
    scroll->DisableScroll();
    EXPECT_FALSE(scrollRect->enabled());
    scroll->EnableScroll();
    EXPECT_TRUE(scrollRect->enabled());

    scroll->SetVerticalNormalizedPosition(0.25f);
    EXPECT_NEAR(scrollRect->verticalNormalizedPosition(), 0.25f, 1e-4);
    scroll->SetVerticalNormalizedPosition(1.0f);
    EXPECT_NEAR(scrollRect->verticalNormalizedPosition(), 1.0f, 1e-4);
}

}  // namespace quorvex::tests::ScrollComponentTest

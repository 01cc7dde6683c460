/*
 * Checks how a vertical scroll view maps between normalised position, content offset and pointer
 * drags. Each test starts from the same scene, in which the content's top edge is both anchor and
 * pivot, so its anchored y reads directly as the distance scrolled.
 */
#include "platform/ui/ScrollRect.h"

#include <gtest/gtest.h>

#include "platform/runtime/Runtime.h"
#include "support/UiScene.h"

using namespace platform;

namespace quorvex::tests::ScrollRectTest {

namespace {

// A 400-high view over 1000-high content pinned at the top, on an overlay canvas.
struct ScrollRectTest : ::testing::Test {
    Runtime runtime;
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    void SetUp() override {
        auto* canvas = support::MakeCanvas("Canvas");
        auto* view = support::MakeElement("Scroll", canvas->gameObject(), {0, 0}, {300, 400});
        scroll = view->AddComponent<ScrollRect>();
        auto* list = GameObject::Create("Content", TransformKind::Rect);
        list->transform()->SetParent(view->transform(), false);
        content = list->rectTransform();
        // With 1000 of content in a view of 400, y runs from 0 at the top to 600 at the bottom.
        content->anchorMin = content->anchorMax = {0.5f, 1.0f};
        content->pivot = {0.5f, 1.0f};
        content->sizeDelta = {300, 1000};
        scroll->content = content;
        scroll->horizontal = false;
    }
};

}  // namespace

TEST_F(ScrollRectTest, NormalisedPositionMapsToTheContentOffset) {
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f) << "pinned at the top";
    std::vector<Vector2> seen;
    scroll->onValueChanged.AddListener([&](Vector2 v) { seen.push_back(v); });
    scroll->SetVerticalNormalizedPosition(0.0f);
    // Normalised 1 is the top and 0 the bottom, so y = (1 - value) * 600: 0 gives 600 and 0.5
    // gives 300.
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, 600.0f);
    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, 300.0f);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.5f);
    // One notification for each of the two sets; reading the position raises none.
    EXPECT_EQ(seen.size(), 2u);

    content->sizeDelta = {300, 100};
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.0f) << "short content fills the view from its pivot";
}

TEST_F(ScrollRectTest, DragMovesTheContentAndClampedMovementStopsAtTheEnds) {
    const Vector2 centre{540, 1170};
    struct Case {
        ScrollRect::MovementType movement;
        float drag;
        float expected;
    };
    // Clamped drags are cut to the range 0 to 600, and unrestricted ones keep the full distance.
    const Case cases[] = {
        {ScrollRect::MovementType::Clamped, 200, 200},
        {ScrollRect::MovementType::Clamped, 900, 600},
        {ScrollRect::MovementType::Clamped, -50, 0},
        {ScrollRect::MovementType::Elastic, 900, 600},
        {ScrollRect::MovementType::Unrestricted, 900, 900},
    };
    for (const auto& c : cases) {
        scroll->movementType = c.movement;
        // The cases share one scene, so each starts again from the top.
        content->anchoredPosition = {0, 0};
        EventSystem::Drag(centre, centre + Vector2{0, c.drag}, 4);
        // These frames give elastic content, pulled to 900, time to return to the limit of 600.
        // The other kinds must hold their offset through them.
        for (int i = 0; i < 7; ++i) runtime.Step();
        EXPECT_FLOAT_EQ(content->anchoredPosition.y, c.expected) << static_cast<int>(c.movement) << " " << c.drag;
        EXPECT_FALSE(scroll->isDragging());
    }
}

}  // namespace quorvex::tests::ScrollRectTest

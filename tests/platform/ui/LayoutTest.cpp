/*
 * Checks how layout groups, grids and fitters size and place their children. Some tests rebuild
 * one root at once, others step a frame and rely on the rebuild that runs in it. The fixture makes
 * a group of a given size and plain children; each test adds the components it needs, then
 * compares sizes and top-left corners with values worked out from padding, cell size and spacing.
 */
#include "platform/ui/Layout.h"

#include <gtest/gtest.h>

#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"
#include "platform/text/TextLabel.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/VerticalLayoutGroup.h"

using namespace platform;

namespace quorvex::tests::LayoutTest {

namespace {

// Top-left corner of a child in its group's top-left-origin space: x right, y down.
Vector2 TopLeft(const RectTransform* group, const RectTransform* child) {
    // Both rectangles are relative to their own pivots, and the child's local position places its
    // pivot in the group's space. With centred pivots in a 300 by 400 group, a 100 by 50 child at
    // (-80, 165) gives x = -80 - 50 + 150 = 20 and y = 200 - (165 + 25) = 10.
    const Rect area = group->rect();
    const Vector3 local = child->localPosition();
    const Rect own = child->rect();
    return {local.x + own.x - area.x, area.yMax() - (local.y + own.yMax())};
}

// Centres its last line on its own, the way the game's grid does; built from the base's helpers.
struct CentredLastRowGrid : GridLayoutGroup {
    // Writes both axes in this one pass, because a cell's x depends on whether its line is the
    // last. The column count must not be zero, as it divides below.
    void SetLayoutVertical() override {
        const auto& children = rectChildren();
        const int n = static_cast<int>(children.size());
        const int columns = constraintCount;
        // A remainder of zero means the last line is full: six children in three columns give 3,
        // five give 2.
        const int lastCount = n % columns == 0 ? columns : n % columns;
        // The block is two rows and one gap high, which is what five children in three columns
        // fill.
        const float startY = GetStartOffset(1, 2 * cellSize.y + spacing.y);
        for (int i = 0; i < n; ++i) {
            const bool last = i >= n - lastCount;
            const int count = last ? lastCount : columns;
            // The start is worked out for the cells this line really holds, so a shorter last line
            // gets a larger offset under centred alignment.
            const float startX = GetStartOffset(0, count * cellSize.x + (count - 1) * spacing.x);
            // The plain remainder also serves the last line, since the lines before it are full
            // and its first cell therefore has column 0.
            SetChildAlongAxis(children[i], 0, startX + (cellSize.x + spacing.x) * (i % columns), cellSize.x);
            SetChildAlongAxis(children[i], 1, startY + (cellSize.y + spacing.y) * (i / columns), cellSize.y);
        }
    }
};

struct LayoutTest : ::testing::Test {
    Runtime runtime;
    GameObject* Group(Vector2 size) {
        auto* object = GameObject::Create("Group", TransformKind::Rect);
        object->rectTransform()->sizeDelta = size;
        return object;
    }
    std::vector<RectTransform*> Children(GameObject* parent, int count) {
        std::vector<RectTransform*> children;
        for (int i = 0; i < count; ++i) {
            auto* child = GameObject::Create("Cell" + std::to_string(i), TransformKind::Rect);
            // Children are attached in index order, so the returned vector has the same order in
            // which a group lays them out.
            child->transform()->SetParent(parent->transform(), false);
            children.push_back(child->rectTransform());
        }
        return children;
    }
};

}  // namespace

TEST_F(LayoutTest, ForcedRebuildOfATwoColumnGridHoldingFiveChildren) {
    auto* object = Group({300, 400});
    auto* grid = object->AddComponent<GridLayoutGroup>();
    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 2;
    grid->cellSize = {100, 50};
    grid->spacing = {10, 5};
    // The first value is the left inset and the third the top one, so the first cell starts at
    // (20, 10).
    grid->padding = RectOffset{20, 0, 10, 0};
    auto children = Children(object, 5);
    Layout::RebuildNow(object->rectTransform());
    // Steps are cell plus spacing: x goes from 20 to 20 + 110 = 130, y from 10 to 65 to 120. The
    // fifth child starts a third row at the left.
    const Vector2 expected[] = {{20, 10}, {130, 10}, {20, 65}, {130, 65}, {20, 120}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(TopLeft(object->rectTransform(), children[i]), expected[i]) << i;
        EXPECT_EQ(children[i]->rect().size(), (Vector2{100, 50}));
    }
    // Three rows of 50 + 5 less the gap after the last, plus 10 at the top, make 170. The group's
    // actual height of 400 plays no part.
    EXPECT_FLOAT_EQ(Layout::PreferredSize(object->rectTransform(), RectTransform::Axis::Vertical), 10 + 3 * 55 - 5);
}

TEST_F(LayoutTest, AGridSubclassPlacesItsLastRowWithTheBaseHelpers) {
    auto* object = Group({400, 200});
    auto* grid = object->AddComponent<CentredLastRowGrid>();
    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 3;
    grid->childAlignment = TextAnchor::MiddleCenter;
    auto children = Children(object, 5);
    Layout::RebuildNow(object->rectTransform());
    // The grid keeps its default cells, 100 by 100 without spacing. Three of them span 300 of 400,
    // so x starts at (400 - 300) / 2 = 50, and two rows fill the height of 200, so y starts at 0.
    // The last line spans 200 and starts at 100.
    EXPECT_EQ(TopLeft(object->rectTransform(), children[0]), (Vector2{50, 0}));
    EXPECT_EQ(TopLeft(object->rectTransform(), children[3]), (Vector2{100, 100})) << "two cells centred as a block of two";
}

TEST_F(LayoutTest, VerticalGroupWithFitterSizesToTextAndSkipsInactiveChildren) {
    // The height starts at 0, so whatever is measured later comes from the fitter.
    auto* object = Group({200, 0});
    auto* group = object->AddComponent<VerticalLayoutGroup>();
    group->spacing = 4;
    group->padding = RectOffset{0, 0, 2, 2};
    group->childForceExpandHeight = false;
    object->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    auto children = Children(object, 3);
    auto* label = children[0]->gameObject()->AddComponent<TextLabel>();
    label->fontSize = 10;
    label->SetText("one\ntwo");
    children[1]->gameObject()->AddComponent<LayoutElement>()->preferredHeightValue = 30;
    children[2]->gameObject()->AddComponent<LayoutElement>()->preferredHeightValue = 500;
    // The large preferred height makes a mistake plain: were this child counted, the group would
    // be over 500 high.
    children[2]->gameObject()->SetActive(false);

    runtime.Step();
    // Two lines of text at size 10 take 24. With the padding of 2 at both ends, one gap of 4 and
    // the element's 30 the sum is 62; the inactive child adds neither its height nor a gap.
    EXPECT_FLOAT_EQ(object->rectTransform()->rect().height, 2 + 24 + 4 + 30 + 2) << "rebuilt in LateUpdate";
    EXPECT_EQ(TopLeft(object->rectTransform(), children[1]), (Vector2{0, 30}));
    EXPECT_FLOAT_EQ(children[1]->rect().width, 200) << "width forced to the group's";
}

TEST_F(LayoutTest, AnElementIsHeardWhileItIsEnabledAndACopyIsHeardForItself) {
    // A group fitting its height to its children: of one child's two elements the larger
    // preferred height counts while both are live.
    auto* object = Group({200, 0});
    auto* group = object->AddComponent<VerticalLayoutGroup>();
    group->childForceExpandHeight = false;
    object->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    auto* child = Children(object, 1)[0]->gameObject();
    auto* low = child->AddComponent<LayoutElement>();
    low->preferredHeightValue = 30;
    auto* high = child->AddComponent<LayoutElement>();
    high->preferredHeightValue = 80;
    high->SetEnabled(false);
    // Steps a frame before it measures, so each call sees the changes made since the last one.
    auto height = [&] {
        runtime.Step();
        return object->rectTransform()->rect().height;
    };
    EXPECT_FLOAT_EQ(height(), 30) << "a disabled element is not heard";
    high->SetEnabled(true);
    EXPECT_FLOAT_EQ(height(), 80) << "enabled again";
    low->preferredHeightValue = 120;
    EXPECT_FLOAT_EQ(height(), 120) << "each frame asks anew";

    auto* copy = Instantiate(child, object->transform(), false);
    auto copied = copy->GetComponents<LayoutElement>();
    ASSERT_EQ(copied.size(), 2u);
    copied[0]->preferredHeightValue = 10;
    copied[1]->preferredHeightValue = 15;
    // The copy is a second child of the same group. Its larger value, 15, is added to the first
    // child's 120, which stays as it was although the copy's values changed.
    EXPECT_FLOAT_EQ(height(), 120 + 15) << "the copy's elements are its own";
    low->SetEnabled(false);
    EXPECT_FLOAT_EQ(height(), 80 + 15);

    // One ignoring element takes out the whole child, even though its other element still asks for
    // 10.
    copied[1]->ignoreLayout = true;
    EXPECT_FLOAT_EQ(height(), 80) << "a child whose element ignores layout is left out";
    // With this element off, its ignore flag no longer counts, and neither does its 15: the other
    // element's 10 is what remains.
    copied[1]->SetEnabled(false);
    EXPECT_FLOAT_EQ(height(), 80 + 10) << "unless that element is disabled";
}

TEST_F(LayoutTest, TheFrameRebuildReachesEveryLiveGroupAndNoOther) {
    // A group that fits its height to one 30-high child: 30 once it is rebuilt, 0 before.
    auto fitted = [this](const char* name, GameObject* parent) {
        auto* object = Group({200, 0});
        object->name = name;
        if (parent) object->transform()->SetParent(parent->transform(), false);
        object->AddComponent<VerticalLayoutGroup>();
        object->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
        Children(object, 1)[0]->gameObject()->AddComponent<LayoutElement>()->preferredHeightValue = 30;
        return object;
    };
    auto height = [](GameObject* object) { return object->rectTransform()->rect().height; };
    auto* plain = Group({500, 500});
    // Neither the outer object nor the child between has a layout component, so the rebuild has to
    // search down through both to find this group.
    auto* deep = fitted("Deep", Children(plain, 1)[0]->gameObject());
    auto* hidden = Group({500, 500});
    auto* underHidden = fitted("UnderHidden", hidden);
    // Turned off before the first step, so the group below has not been rebuilt yet and still has
    // its initial height of 0.
    hidden->SetActive(false);
    auto* disabled = fitted("Disabled", nullptr);
    disabled->GetComponent<ContentSizeFitter>()->SetEnabled(false);
    auto* outer = fitted("Outer", nullptr);
    auto* inner = fitted("Inner", outer);

    runtime.Step();
    EXPECT_FLOAT_EQ(height(deep), 30) << "found below plain objects";
    EXPECT_FLOAT_EQ(height(underHidden), 0) << "not below an inactive object";
    EXPECT_FLOAT_EQ(height(disabled), 0) << "a disabled fitter does not fit";
    EXPECT_FLOAT_EQ(height(inner), 30) << "rebuilt with its outer group";

    hidden->SetActive(true);
    disabled->GetComponent<ContentSizeFitter>()->SetEnabled(true);
    // No rebuild is requested by hand: becoming active or enabled is enough for the next frame to
    // include both.
    runtime.Step();
    EXPECT_FLOAT_EQ(height(underHidden), 30);
    EXPECT_FLOAT_EQ(height(disabled), 30);
}

}  // namespace quorvex::tests::LayoutTest

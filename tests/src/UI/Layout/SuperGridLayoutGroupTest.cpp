/*
 * Cells are laid out by a grid group, and their edges are compared with worked positions or with
 * those of the ordinary grid. An incomplete last line is aligned separately from the block of full
 * lines; with full lines both grids must agree. One helper builds a fresh group for each call,
 * forces the layout and reads the positions back, so no frame has to pass.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Layout.h"
#include "UI/Layout/SuperGridLayoutGroup.h"

using namespace quorvex;
namespace quorvex::tests::SuperGridLayoutGroupTest {

using platform::GridLayoutGroup;
using platform::Vector2;

namespace {

using Corner = GridLayoutGroup::Corner;
using StartAxis = GridLayoutGroup::StartAxis;
using Constraint = GridLayoutGroup::Constraint;

// The defaults describe centred rows of three from the upper left, so a case lists only what
// differs.
struct Settings {
    Corner corner = Corner::UpperLeft;
    StartAxis axis = StartAxis::Horizontal;
    Constraint constraint = Constraint::FixedColumnCount;
    // Columns or rows, depending on the constraint.
    int count = 3;
    platform::TextAnchor alignment = platform::TextAnchor::MiddleCenter;
};

// A 400 × 300 group of 100 × 100 cells; the result is each cell's left and top edge, measured
// rightwards and downwards from the group's top-left corner.
template <typename Group>
std::vector<Vector2> Arrange(const Settings& settings, int children) {
    auto* object = platform::GameObject::Create("Grid", platform::TransformKind::Rect);
    object->rectTransform()->sizeDelta = {400, 300};
    // No cell size is set on the group, so the 100 × 100 checked below is its own default.
    auto* group = object->AddComponent<Group>();
    group->startCorner = settings.corner;
    group->startAxis = settings.axis;
    group->constraint = settings.constraint;
    group->constraintCount = settings.count;
    group->childAlignment = settings.alignment;
    std::vector<platform::RectTransform*> cells;
    for (int i = 0; i < children; ++i) {
        auto* cell = platform::GameObject::Create("Cell" + std::to_string(i), platform::TransformKind::Rect);
        cell->transform()->SetParent(object->transform(), false);
        cells.push_back(cell->rectTransform());
    }
    // The positions are read straight afterwards, so the layout has to run now and not at some
    // later frame.
    platform::Layout::RebuildNow(object->rectTransform());
    std::vector<Vector2> edges;
    for (const auto* cell : cells) {
        // These are expectations rather than assertions because a fatal assertion cannot be used
        // in a function that returns a value.
        EXPECT_EQ(cell->sizeDelta, Vector2(100, 100));
        EXPECT_EQ(cell->anchorMin, Vector2(0, 1));
        // The position is taken as the cell's centre relative to the top-left anchor, with y
        // growing upwards. A centre at (100, -100) therefore gives the edges (50, 50).
        edges.push_back({cell->anchoredPosition.x - 50, -cell->anchoredPosition.y - 50});
    }
    return edges;
}

struct LastLineCase {
    const char* name;
    Settings settings;
    std::vector<Vector2> edges;
};

}  // namespace

TEST(SuperGridLayoutGroup, TheIncompleteLastLineIsAlignedAsABlockOfItsOwn) {
    platform::Runtime runtime;
    // In the first case the full row is 300 wide and both rows together 200 high, so the block
    // starts at (400 - 300) / 2 = 50 and (300 - 200) / 2 = 50. The last row holds two cells, 200
    // wide, and starts at (400 - 200) / 2 = 100. The vertical cases apply the same sums to
    // columns: the last one is 200 high and starts at 50.
    const LastLineCase cases[] = {
        {"centred rows of three", {}, {{50, 50}, {150, 50}, {250, 50}, {100, 150}, {200, 150}}},
        {"centred from the right",
         {Corner::UpperRight},
         {{250, 50}, {150, 50}, {50, 50}, {200, 150}, {100, 150}}},
        {"centred from the bottom",
         {Corner::LowerLeft},
         {{50, 150}, {150, 150}, {250, 150}, {100, 50}, {200, 50}}},
        {"left-aligned from the right",
         {Corner::UpperRight, StartAxis::Horizontal, Constraint::FixedColumnCount, 3, platform::TextAnchor::UpperLeft},
         {{200, 0}, {100, 0}, {0, 0}, {100, 100}, {0, 100}}},
        {"centred columns of three",
         {Corner::UpperLeft, StartAxis::Vertical, Constraint::FixedRowCount, 3},
         {{100, 0}, {100, 100}, {100, 200}, {200, 50}, {200, 150}}},
        {"centred columns from the bottom",
         {Corner::LowerLeft, StartAxis::Vertical, Constraint::FixedRowCount, 3},
         {{100, 200}, {100, 100}, {100, 0}, {200, 150}, {200, 50}}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Arrange<SuperGridLayoutGroup>(c.settings, 5), c.edges) << c.name;
    }
}

TEST(SuperGridLayoutGroup, FullLinesLayOutAsTheOrdinaryGrid) {
    platform::Runtime runtime;
    for (Corner corner : {Corner::UpperLeft, Corner::UpperRight, Corner::LowerLeft, Corner::LowerRight}) {
        for (StartAxis axis : {StartAxis::Horizontal, StartAxis::Vertical}) {
            for (Constraint constraint : {Constraint::FixedColumnCount, Constraint::FixedRowCount, Constraint::Flexible}) {
                // Two rows or three columns both divide six cells evenly, so no line is left
                // incomplete whichever axis is filled first.
                const Settings settings{corner, axis, constraint, constraint == Constraint::FixedRowCount ? 2 : 3,
                                        platform::TextAnchor::LowerRight};
                // The enum values go into the message, since a failure must be traceable to one of
                // 4 × 2 × 3 = 24 combinations.
                const std::string name = "corner " + std::to_string(static_cast<int>(corner)) + ", axis " +
                                         std::to_string(static_cast<int>(axis)) + ", constraint " +
                                         std::to_string(static_cast<int>(constraint));
                // A flexible 400 × 300 grid has lines of four along the horizontal axis, of three along the vertical.
                const int children = constraint == Constraint::Flexible && axis == StartAxis::Horizontal ? 8 : 6;
                EXPECT_EQ(Arrange<SuperGridLayoutGroup>(settings, children), Arrange<GridLayoutGroup>(settings, children))
                    << name;
            }
        }
    }
}

TEST(SuperGridLayoutGroup, AFlexibleGridBreaksLinesByTheRoomItHas) {
    platform::Runtime runtime;
    // The count of 0 plays no part here; the width alone sets the line length, 400 / 100 = 4. The
    // fifth cell is centred by itself at (400 - 100) / 2 = 150.
    const Settings flexible{Corner::UpperLeft, StartAxis::Horizontal, Constraint::Flexible, 0};
    EXPECT_EQ(Arrange<SuperGridLayoutGroup>(flexible, 5),
              (std::vector<Vector2>{{0, 50}, {100, 50}, {200, 50}, {300, 50}, {150, 150}}))
        << "four cells fit in a row of 400";
    // A group without children must get through the layout and give no edges.
    EXPECT_TRUE(Arrange<SuperGridLayoutGroup>(flexible, 0).empty());
}

}  // namespace quorvex::tests::SuperGridLayoutGroupTest

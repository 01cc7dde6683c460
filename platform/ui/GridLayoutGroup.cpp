/*
 * Arranges children in a grid of equal cells. The size inputs are computed first, and the vertical
 * one reads the actual width of a flexible grid, so the width must be settled before it runs.
 * Placement also takes two passes: axis 0 only anchors and sizes the children, and axis 1
 * positions them both ways, because the cell counts can depend on the final width and height
 * together.
 */
#include "platform/ui/GridLayoutGroup.h"

#include "platform/compat/Math.h"
#include "platform/scene/Fields.h"
#include "platform/ui/ContentEnums.h"
#include <algorithm>
#include <climits>
#include <cmath>

namespace platform {
namespace {

// Rounds up: 7 children in lines of 3 need 3 lines. A divisor of zero or less returns n.
int CeilDiv(int n, int d) { return d > 0 ? (n + d - 1) / d : n; }

}  // namespace

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    const int n = static_cast<int>(rectChildren().size());
    int minColumns = 0, preferredColumns = 0;
    if (constraint == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = constraintCount;
    } else if (constraint == Constraint::FixedRowCount) {
        minColumns = preferredColumns = CeilDiv(n, constraintCount);
    } else {
        // A flexible grid can shrink to one column but prefers to be roughly square: 7 children
        // ask for 3 columns.
        minColumns = 1;
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
    }
    const float h = static_cast<float>(padding.horizontal());
    // Each column is counted with a gap, so one gap is taken off again: 3 columns of 100 with gaps
    // of 10 and padding of 20 need 20 + 330 - 10 = 340.
    SetLayoutInputForAxis(h + (cellSize.x + spacing.x) * static_cast<float>(minColumns) - spacing.x,
                          h + (cellSize.x + spacing.x) * static_cast<float>(preferredColumns) - spacing.x, -1.0f, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    const int n = static_cast<int>(rectChildren().size());
    int minRows = 0;
    if (constraint == Constraint::FixedColumnCount) {
        minRows = CeilDiv(n, constraintCount);
    } else if (constraint == Constraint::FixedRowCount) {
        minRows = constraintCount;
    } else {
        const float width = rectTransform()->rect().width;
        // One extra gap is added because n cells have only n - 1 gaps. With cells of 100, gaps of
        // 10 and padding of 20, a width of 340 gives 330 / 110 = 3 columns and 320 gives 2. The
        // small addition keeps an exact fit from rounding down, and there is always at least one
        // column.
        const int cellCountX = std::max(1, Math::TruncateTo<int>(std::floor((width - static_cast<float>(padding.horizontal()) + spacing.x + 0.001f) /
                                                                          (cellSize.x + spacing.x))));
        minRows = CeilDiv(n, cellCountX);
    }
    const float space = static_cast<float>(padding.vertical()) + (cellSize.y + spacing.y) * static_cast<float>(minRows) - spacing.y;
    // Minimum and preferred height are equal, since the row count is already settled.
    SetLayoutInputForAxis(space, space, -1.0f, 1);
}

// Gives the room the grid has on each axis, which may exceed what the children fill.
void GridLayoutGroup::CellCounts(int& cellCountX, int& cellCountY) const {
    const int n = static_cast<int>(rectChildren().size());
    const Rect area = rectTransform()->rect();
    if (constraint == Constraint::FixedColumnCount) {
        cellCountX = constraintCount;
        // One row is enough until the children outnumber the columns.
        cellCountY = n > cellCountX ? CeilDiv(n, cellCountX) : 1;
    } else if (constraint == Constraint::FixedRowCount) {
        cellCountY = constraintCount;
        cellCountX = n > cellCountY ? CeilDiv(n, cellCountY) : 1;
    } else {
        auto fit = [](float size, float pad, float cell, float gap) {
            if (cell + gap <= 0.0f) return INT_MAX;
            return std::max(1, Math::TruncateTo<int>(std::floor((size - pad + gap + 0.001f) / (cell + gap))));
        };
        // The same formula as in the vertical input, so the columns agree with the height asked
        // for there as long as the width has not changed since.
        cellCountX = fit(area.width, static_cast<float>(padding.horizontal()), cellSize.x, spacing.x);
        cellCountY = fit(area.height, static_cast<float>(padding.vertical()), cellSize.y, spacing.y);
    }
}

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    const auto& children = rectChildren();
    if (axis == 0) {
        for (RectTransform* child : children) {
            RegisterDriven(child, DrivenProperties::All);
            // Anchoring to the parent's top left corner makes sizeDelta the child's full size.
            child->anchorMin = Vector2(0.0f, 1.0f);
            child->anchorMax = Vector2(0.0f, 1.0f);
            child->sizeDelta = cellSize;
        }
        return;
    }
    const int n = static_cast<int>(children.size());
    if (n == 0) return;
    int cellCountX = 1, cellCountY = 1;
    CellCounts(cellCountX, cellCountY);
    // Corners are numbered row by row: an odd value is on the right, and 2 or more is at the
    // bottom.
    const int cornerX = static_cast<int>(startCorner) % 2;
    const int cornerY = static_cast<int>(startCorner) / 2;
    int perLine, actualX, actualY;
    if (startAxis == StartAxis::Horizontal) {
        perLine = cellCountX;
        // perLine is where a line wraps, while the actual counts cover only the cells in use. Two
        // children with room for five give actualX = 2, so alignment centres two cells and not
        // five.
        actualX = std::clamp(cellCountX, 1, n);
        actualY = std::clamp(cellCountY, 1, CeilDiv(n, perLine));
    } else {
        perLine = cellCountY;
        actualY = std::clamp(cellCountY, 1, n);
        actualX = std::clamp(cellCountX, 1, CeilDiv(n, perLine));
    }
    // The size of the block in use, gaps only between cells, from which the start offsets are
    // taken.
    const float requiredX = static_cast<float>(actualX) * cellSize.x + static_cast<float>(actualX - 1) * spacing.x;
    const float requiredY = static_cast<float>(actualY) * cellSize.y + static_cast<float>(actualY - 1) * spacing.y;
    const float startX = GetStartOffset(0, requiredX);
    const float startY = GetStartOffset(1, requiredY);
    for (int i = 0; i < n; ++i) {
        int x, y;
        if (startAxis == StartAxis::Horizontal) {
            // With 3 per line, child 3 gets x = 0, y = 1: the first cell of the second row.
            x = i % perLine;
            y = i / perLine;
        } else {
            x = i / perLine;
            y = i % perLine;
        }
        // Mirrored within the cells in use, so the block itself stays where alignment put it: with
        // 3 columns, x = 0 becomes 2 and x = 1 stays.
        if (cornerX == 1) x = actualX - 1 - x;
        if (cornerY == 1) y = actualY - 1 - y;
        RectTransform* child = children[static_cast<size_t>(i)];
        SetChildAlongAxis(child, 0, startX + (cellSize.x + spacing.x) * static_cast<float>(x), cellSize.x);
        SetChildAlongAxis(child, 1, startY + (cellSize.y + spacing.y) * static_cast<float>(y), cellSize.y);
    }
}

void GridLayoutGroup::DescribeFields(Fields<GridLayoutGroup>& fields) {
    fields
        .Add("padding", &GridLayoutGroup::padding)
        .Add("childAlignment", &GridLayoutGroup::childAlignment)
        .Add("startCorner", &GridLayoutGroup::startCorner)
        .Add("startAxis", &GridLayoutGroup::startAxis)
        .Add("cellSize", &GridLayoutGroup::cellSize)
        .Add("spacing", &GridLayoutGroup::spacing)
        .Add("constraint", &GridLayoutGroup::constraint)
        .Add("constraintCount", &GridLayoutGroup::constraintCount);
}

static_assert(DescribedRecord<GridLayoutGroup>, "described fields must be public");
PLATFORM_REGISTER_TYPE(GridLayoutGroup)

}  // namespace platform

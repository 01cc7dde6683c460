/*
 * Lays out equal cells in a grid and aligns the last line as a block of its own. The horizontal
 * pass only anchors and sizes the children; the vertical pass counts lines, finds the offsets of
 * the full block and of the last line, and places the children on both axes.
 */
#include "UI/Layout/SuperGridLayoutGroup.h"

#include <algorithm>

#include "platform/scene/Fields.h"

namespace quorvex {
namespace {

// Rounds up: 5 cells in lines of 3 need 2 lines. A divisor of zero or less gives n back instead of
// dividing.
int CeilDiv(int n, int d) { return d > 0 ? n / d + (n % d != 0 ? 1 : 0) : n; }

// Gaps lie only between cells: 3 cells of 100 with a gap of 10 take 320, and 2 take 210.
float BlockSize(int cells, float cell, float gap) {
    return static_cast<float>(cells) * cell + static_cast<float>(cells - 1) * gap;
}

}  // namespace

void SuperGridLayoutGroup::SetCellsAlongAxis(int axis) {
    const auto& children = rectChildren();
    if (axis == 0) {
        for (platform::RectTransform* child : children) {
            RegisterDriven(child, platform::DrivenProperties::All);
            child->anchorMin = platform::Vector2(0.0f, 1.0f);
            child->anchorMax = platform::Vector2(0.0f, 1.0f);
            child->sizeDelta = cellSize;
        }
        return;
    }
    const int n = static_cast<int>(children.size());
    if (n == 0) return;
    int cellCountX = 1, cellCountY = 1;
    CellCounts(cellCountX, cellCountY);
    // The corner's number holds two choices: odd means right, 2 or more means bottom, so 3 fills
    // from the lower right.
    const bool fromRight = static_cast<int>(startCorner) % 2 == 1;
    const bool fromBottom = static_cast<int>(startCorner) / 2 == 1;
    const bool horizontal = startAxis == StartAxis::Horizontal;

    int perLine, columns, rows;
    if (horizontal) {
        perLine = cellCountX;
        // A block is never wider than its cells: 2 children with room for 3 are measured as 2
        // columns, or alignment would count an empty one.
        columns = std::clamp(cellCountX, 1, n);
        rows = std::clamp(cellCountY, 1, CeilDiv(n, cellCountX));
    } else {
        perLine = cellCountY;
        rows = std::clamp(cellCountY, 1, n);
        columns = std::clamp(cellCountX, 1, CeilDiv(n, cellCountY));
    }
    const float startX = GetStartOffset(0, BlockSize(columns, cellSize.x, spacing.x));
    const float startY = GetStartOffset(1, BlockSize(rows, cellSize.y, spacing.y));
    // A remainder of zero means the last line is full: 6 cells in lines of 3 give 3, not 0, and 5
    // give 2.
    const int lastCount = n % perLine == 0 ? perLine : n % perLine;
    // Only the offset along the start axis differs for the last line. Centred, with the 320 and
    // 210 blocks above, it starts 55 further in than the full lines.
    const float lastX = horizontal ? GetStartOffset(0, BlockSize(lastCount, cellSize.x, spacing.x)) : startX;
    const float lastY = horizontal ? startY : GetStartOffset(1, BlockSize(lastCount, cellSize.y, spacing.y));
    const int firstOfLast = n - lastCount;

    for (int i = 0; i < n; ++i) {
        const bool inLast = i >= firstOfLast;
        int column = horizontal ? i % perLine : i / perLine;
        int row = horizontal ? i / perLine : i % perLine;
        // The last line is a block of its own size, so it mirrors within that block.
        const int columnsOfLine = inLast && horizontal ? lastCount : columns;
        const int rowsOfLine = inLast && !horizontal ? lastCount : rows;
        // With 5 cells in rows of 3, the fifth has column 1; filling from the right turns it into
        // 2 - 1 - 1 = 0 within its line of two.
        if (fromRight) column = columnsOfLine - 1 - column;
        if (fromBottom) row = rowsOfLine - 1 - row;
        const float x0 = inLast ? lastX : startX;
        const float y0 = inLast ? lastY : startY;
        platform::RectTransform* child = children[static_cast<size_t>(i)];
        SetChildAlongAxis(child, 0, x0 + (cellSize.x + spacing.x) * static_cast<float>(column), cellSize.x);
        SetChildAlongAxis(child, 1, y0 + (cellSize.y + spacing.y) * static_cast<float>(row), cellSize.y);
    }
}

void SuperGridLayoutGroup::DescribeFields(platform::Fields<SuperGridLayoutGroup>& fields) {
    fields.Inherit<platform::GridLayoutGroup>();
}

PLATFORM_REGISTER_TYPE(SuperGridLayoutGroup)

}  // namespace quorvex

#pragma once

#include <cstdint>

#include "platform/math/Vector2.h"
#include "platform/ui/LayoutGroup.h"

namespace platform {

// Places the children in cells of one size, filling lines along the start axis from the start
// corner. The horizontal pass sizes the cells; the vertical pass places them. Both are
// overridable, with the base's helpers, for grids that place their cells otherwise.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner : uint8_t { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class StartAxis : uint8_t { Horizontal, Vertical };
    enum class Constraint : uint8_t { Flexible, FixedColumnCount, FixedRowCount };

    GridLayoutGroup() = default;
    GridLayoutGroup(const GridLayoutGroup& other) = default;

    Corner startCorner = Corner::UpperLeft;
    StartAxis startAxis = StartAxis::Horizontal;
    Vector2 cellSize{100.0f, 100.0f};
    Vector2 spacing;
    Constraint constraint = Constraint::Flexible;
    int32_t constraintCount = 2;

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override { SetCellsAlongAxis(0); }
    void SetLayoutVertical() override { SetCellsAlongAxis(1); }

protected:
    // Cells per row and per column for the current rectangle and child count.
    void CellCounts(int& cellCountX, int& cellCountY) const;

private:
    void SetCellsAlongAxis(int axis);

public:
    static void DescribeFields(Fields<GridLayoutGroup>& fields);
};

}  // namespace platform

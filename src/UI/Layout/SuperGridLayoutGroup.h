#pragma once

#include "platform/ui/GridLayoutGroup.h"

namespace quorvex {

// A grid whose last, incomplete line along the start axis is aligned on its own by the child
// alignment: five centred cells in rows of three show the last two centred under the first three.
class SuperGridLayoutGroup : public platform::GridLayoutGroup {
public:
    SuperGridLayoutGroup() = default;
    SuperGridLayoutGroup(const SuperGridLayoutGroup& other) = default;

    void SetLayoutHorizontal() override { SetCellsAlongAxis(0); }
    void SetLayoutVertical() override { SetCellsAlongAxis(1); }

    static void DescribeFields(platform::Fields<SuperGridLayoutGroup>& fields);

private:
    void SetCellsAlongAxis(int axis);
};

}  // namespace quorvex

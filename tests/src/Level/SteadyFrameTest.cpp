#include "support/CountingNew.h"

#include <gtest/gtest.h>

#include "SteadyLevelWorld.h"

namespace quorvex::tests::SteadyFrameTest {

using steadylevel::SteadyLevelWorld;

// Once a wave is in and walking, a level frame (enemies steering and walking, bullets flying and
// hitting, physics, animation, the HUD's clock) reuses what earlier frames made and asks the heap
// for nothing: what one frame allocates, every frame of every level would. Counted is the global
// operator new, which the game and the platform allocate through; Box2D keeps its own blocks.
TEST(SteadyFrame, AWalkingWaveUnderFireAllocatesNothing) {
    SteadyLevelWorld level({40, 80, 40});
    level.WarmUp();
    const int64_t hitsBefore = level.hits();
    const support::AllocationCount allocations;
    constexpr int Frames = 120;
    for (int frame = 0; frame < Frames; ++frame) {
        level.Frame();
        ASSERT_EQ(level.live(), 40) << "frame " << frame << ": the level is not steady";
    }
    EXPECT_EQ(allocations.Count(), 0) << "over " << Frames << " steady frames";
    EXPECT_GT(level.hits(), hitsBefore) << "the bullets hit nothing, so their hits went untested";
}

}  // namespace quorvex::tests::SteadyFrameTest

/*
 * Works out where a boss enters and how a position is held inside the arena border, keeping no
 * state between calls. ChooseEntry pairs a start point measured from the camera's top edge with a
 * second y taken from the arena or the player.
 */
#include "Game/Enemies/System/BossPlacement.h"

#include "Utils/Logging/GameLogger.h"

namespace quorvex::BossPlacement {

Entry ChooseEntry(const EntryInput& input, const std::function<float(float, float)>& range) {
    const float p = input.spawnData.borderPadding;
    BossBorderData shrunk = input.arena;
    shrunk.xTopLeft += p;
    shrunk.xBottomRight -= p;
    shrunk.yBottomRight += p;
    shrunk.yTopLeft -= p;
    // An arena from x -5 to 5 with padding 2 leaves -3 to 3. Padding 5 leaves 0 to 0, which is
    // rejected, and both axes then use the full arena.
    if (shrunk.xTopLeft >= shrunk.xBottomRight || shrunk.yBottomRight >= shrunk.yTopLeft) {
        GameLogger::LogError("[EnemySystem] : Border padding is to high");
        shrunk = input.arena;
    }
    // Drawn even when x is replaced below, so each call takes two numbers, x before y.
    float x = range(shrunk.xTopLeft, shrunk.xBottomRight);
    if (input.levelType == LevelType::VerticalInfinite) x = input.bossLocalX;
    float y = range(shrunk.yBottomRight, shrunk.yTopLeft);
    if (input.spawnData.bossSpawning == EnemyBossSpawning::OnPlayer) {
        x = input.player.x;
        y = input.player.y;
    }
    // The orthographic size is half the view's height: camera y 10, size 8 and offset 2 give 20.
    const float entryY = input.cameraY + input.orthographicSize + input.spawnData.offscreenSpawnYOffset;
    return {{x, entryY, 0}, y};
}

platform::Vector3 ContainedBorderPosition(platform::Vector3 player, platform::Vector3 borderLocal,
                                          const BorderCornerData& corners, platform::Vector3 topLeftMark,
                                          platform::Vector3 bottomRightMark) {
    constexpr float c = OffsetBetweenMapAndBorder;
    float x = player.x;
    // If the mark is at 3, the corner at 1 and the border at 4, x becomes c + 6. When both tests
    // on an axis hold, the later one wins.
    if (topLeftMark.x > corners.xTopLeft) x = c + (topLeftMark.x - corners.xTopLeft + borderLocal.x);
    if (bottomRightMark.x < corners.xBottomRight) x = borderLocal.x - (corners.xBottomRight - bottomRightMark.x) - c;
    float y = player.y;
    if (topLeftMark.y < corners.yTopLeft) y = borderLocal.y - (corners.yTopLeft - topLeftMark.y) - c;
    if (bottomRightMark.y > corners.yBottomRight) y = c + (bottomRightMark.y - corners.yBottomRight + borderLocal.y);
    return {x, y, 0};
}

}  // namespace quorvex::BossPlacement

/*
 * Works out where a boss enters, where a contained level's border goes and where the player is
 * held, from plain values alone. Callers read the scene, pass positions in and apply the result
 * themselves. Random draws come in through the range function.
 */
#include "Level/Enemies/System/BossPlacement.h"

#include <algorithm>

#include "Utils/Logging/GameLogger.h"

namespace quorvex::BossPlacement {

Entry ChooseEntry(const EntryInput& input, const std::function<float(float, float)>& range) {
    const float p = input.spawnData.borderPadding;
    BossBorderData shrunk = input.arena;
    // Top is the larger y, so padding is added to left and bottom and taken from right and top.
    // Sides at -5 and 5 with padding 2 give -3 to 3; padding 5 gives 0 and 0, which counts as
    // empty.
    shrunk.xTopLeft += p;
    shrunk.xBottomRight -= p;
    shrunk.yBottomRight += p;
    shrunk.yTopLeft -= p;
    if (shrunk.xTopLeft >= shrunk.xBottomRight || shrunk.yBottomRight >= shrunk.yTopLeft) {
        GameLogger::LogError("[EnemySystem] : Border padding is to high");
        shrunk = input.arena;
    }
    float x = range(shrunk.xTopLeft, shrunk.xBottomRight);
    if (input.levelType == LevelType::VerticalInfinite) x = input.bossLocalX;
    float y = range(shrunk.yBottomRight, shrunk.yTopLeft);
    // Tested last, so spawning on the player also overrides the x of a vertically endless level.
    if (input.spawnData.bossSpawning == EnemyBossSpawning::OnPlayer) {
        x = input.player.x;
        y = input.player.y;
    }
    const float entryY = input.cameraY + input.orthographicSize + input.spawnData.offscreenSpawnYOffset;
    return {{x, entryY, 0}, y};
}

platform::Vector3 ContainedBorderPosition(platform::Vector3 player, platform::Vector3 borderLocal,
                                          const BorderCornerData& corners, platform::Vector3 topLeftMark,
                                          platform::Vector3 bottomRightMark) {
    constexpr float c = OffsetBetweenMapAndBorder;
    float x = player.x;
    // Each push is the overlap with the map edge plus c. With the border at x -8, its left line at
    // -12 and the map edge at -10, x becomes -5.9 and the line lands at -9.9. If both sides
    // overlap, the later test wins.
    if (topLeftMark.x > corners.xTopLeft) x = c + (topLeftMark.x - corners.xTopLeft + borderLocal.x);
    if (bottomRightMark.x < corners.xBottomRight) x = borderLocal.x - (corners.xBottomRight - bottomRightMark.x) - c;
    float y = player.y;
    if (topLeftMark.y < corners.yTopLeft) y = borderLocal.y - (corners.yTopLeft - topLeftMark.y) - c;
    if (bottomRightMark.y > corners.yBottomRight) y = c + (bottomRightMark.y - corners.yBottomRight + borderLocal.y);
    return {x, y, 0};
}

namespace {

float HoldBetween(float value, float low, float high) {
    const float inner = low + PlayerInsetFromArena;
    const float outer = high - PlayerInsetFromArena;
    // std::clamp needs a lower bound that is not above the upper one. Lines at 0 and 0.5 give 0.3
    // and 0.2, so the midpoint 0.25 is used.
    if (inner > outer) return (low + high) / 2.0f;
    return std::clamp(value, inner, outer);
}

}  // namespace

platform::Vector2 HoldInsideArena(platform::Vector2 player, const BossBorderData& arena, bool holdX) {
    const float x = holdX ? HoldBetween(player.x, arena.xTopLeft, arena.xBottomRight) : player.x;
    return {x, HoldBetween(player.y, arena.yBottomRight, arena.yTopLeft)};
}

}  // namespace quorvex::BossPlacement

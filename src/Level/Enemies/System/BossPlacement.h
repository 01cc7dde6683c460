#pragma once

#include <functional>

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

#include "Data/Enemies/BossBorderData.h"
#include "Data/Enemies/BossData.h"
#include "Data/Level/LevelType.h"

namespace quorvex {

// Where a boss enters and where its arena border stands.
namespace BossPlacement {

constexpr float OffsetBetweenMapAndBorder = 0.1f;

struct Entry {
    // Above the top edge of the screen; the boss walks down to targetY during its intro.
    platform::Vector3 position;
    float targetY = 0.0f;
};

struct EntryInput {
    BossBorderData arena;
    SpawnData spawnData;
    LevelType levelType = LevelType::Infinite;
    float bossLocalX = 0.0f;
    platform::Vector2 player;
    float cameraY = 0.0f;
    float orthographicSize = 0.0f;
};

// A padding that would empty the arena is logged as an error and the arena is used without it.
Entry ChooseEntry(const EntryInput& input, const std::function<float(float, float)>& range);

// How far inside the arena's lines the player is held during a fight.
constexpr float PlayerInsetFromArena = 0.3f;

// The border of a contained level is pushed inside the map, OffsetBetweenMapAndBorder from its edge.
platform::Vector3 ContainedBorderPosition(platform::Vector3 player, platform::Vector3 borderLocal,
                                          const BorderCornerData& corners, platform::Vector3 topLeftMark,
                                          platform::Vector3 bottomRightMark);

// Where the player stands when held inside the arena. The boss keeps to the arena, so a player
// outside it (left through a side, or caught between a contained map's edge and a border pushed
// inside the map) could never be reached and the fight would not end. A vertically endless level
// leaves x to its own walls; a line pair closer than twice the inset holds the player between them.
platform::Vector2 HoldInsideArena(platform::Vector2 player, const BossBorderData& arena, bool holdX);

}  // namespace BossPlacement

}  // namespace quorvex

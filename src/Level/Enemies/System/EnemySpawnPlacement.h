#pragma once

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

#include "Data/Enemies/EnemySpawnType.h"
#include "Data/Level/LevelType.h"

namespace platform {
class Camera;
class Transform;
}  // namespace platform

namespace quorvex {

class MapBorderReferencesProvider;

// Corners of the playable area in world x and y; a vertically endless map keeps the bottom pair
// at the origin.
struct LevelBoundaries {
    platform::Vector2 leftTopBorder;
    platform::Vector2 rightTopBorder;
    platform::Vector2 leftBottomBorder;
    platform::Vector2 rightBottomBorder;
};

// Places enemies in a band just outside the visible screen, kept inside the map's walls and
// away from the player.
class EnemySpawnPlacement {
public:
    static constexpr float BandNear = 0.1f;
    static constexpr float BandFar = 0.3f;
    static constexpr float PlayerClearance = 0.5f;

    // Fails with InvalidOperationException when a bounded level has no map marks.
    void SetLevelBoundaries(LevelType levelType, const MapBorderReferencesProvider* mapReferences);
    const LevelBoundaries& GetLevelBoundaries() const { return _levelBoundaries; }

    // The camera gives the visible rectangle; the player position is its local one.
    platform::Vector3 GetEnemySpawnPosition(EnemySpawnType spawnType, LevelType levelType, platform::Vector3 cameraCentre,
                                            float orthographicSize, float aspect, platform::Vector2 player) const;
    void SetEnemySpawnPosition(EnemySpawnType spawnType, platform::Transform& enemy, LevelType levelType,
                               const platform::Camera& camera, platform::Vector2 player) const;

private:
    LevelBoundaries _levelBoundaries;
};

}  // namespace quorvex

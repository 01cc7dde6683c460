/*
 * Picks a random spawn point in a thin strip just outside one edge of the visible rectangle.
 * SetLevelBoundaries has to store the map's corners first; GetEnemySpawnPosition then chooses a
 * side, builds its strip, corrects it where the screen reaches past the walls, switches to another
 * strip if the player is too near, and draws a point. An infinite level goes straight from the
 * first strip to the draw and reads no corners.
 */
#include "Level/Enemies/System/EnemySpawnPlacement.h"

#include <cstddef>

#include "platform/Exceptions.h"
#include "platform/compat/Random.h"
#include "platform/render/Camera.h"
#include "platform/scene/Transform.h"

#include "Shared/Templates/MapBorderReferencesProvider.h"

namespace quorvex {

namespace {

struct Band {
    float xFrom, xTo, yFrom, yTo;

    void SetX(float from, float to) {
        xFrom = from;
        xTo = to;
    }
    void SetY(float from, float to) {
        yFrom = from;
        yTo = to;
    }
};

// Only the four named sides ignore the draw; other types take the drawn side. The numbers run
// clockwise from 0 at the top to 3 at the left.
int SideOf(EnemySpawnType spawnType, int drawn) {
    switch (spawnType) {
        case EnemySpawnType::Top: return 0;
        case EnemySpawnType::Right: return 1;
        case EnemySpawnType::Bottom: return 2;
        case EnemySpawnType::Left: return 3;
        default: return drawn;
    }
}

platform::Vector2 Mark(const MapBorderReferencesProvider& map, size_t index) {
    const platform::Vector3 at = map._mapBorderReferences[index]->position();
    return {at.x, at.y};
}

}  // namespace

void EnemySpawnPlacement::SetLevelBoundaries(LevelType levelType, const MapBorderReferencesProvider* mapReferences) {
    if (levelType == LevelType::Infinite) return;
    // A contained map needs all four corners, a vertically endless one only the top pair. The
    // count is checked before anything is written, because Mark does not check its index and a
    // refused map then leaves the stored corners unchanged.
    const size_t needed = levelType == LevelType::Contained ? 4 : 2;
    if (!mapReferences || mapReferences->_mapBorderReferences.size() < needed)
        throw platform::InvalidOperationException("[EnemySystem] : MapBorderReferencesProvider is null");
    _levelBoundaries.leftTopBorder = Mark(*mapReferences, 0);
    _levelBoundaries.rightTopBorder = Mark(*mapReferences, 1);
    if (levelType == LevelType::Contained) {
        _levelBoundaries.leftBottomBorder = Mark(*mapReferences, 2);
        _levelBoundaries.rightBottomBorder = Mark(*mapReferences, 3);
    }
}

platform::Vector3 EnemySpawnPlacement::GetEnemySpawnPosition(EnemySpawnType spawnType, LevelType levelType,
                                                             platform::Vector3 cameraCentre, float orthographicSize,
                                                             float aspect, platform::Vector2 player) const {
    const float left = cameraCentre.x - orthographicSize * aspect;
    const float right = cameraCentre.x + orthographicSize * aspect;
    const float bottom = cameraCentre.y - orthographicSize;
    const float top = cameraCentre.y + orthographicSize;
    const float px = player.x;
    const float py = player.y;
    // The number is drawn even when the type names a side, so the count of random draws does not
    // depend on the type.
    const int side = SideOf(spawnType, platform::Random::Range(0, 4));

    // With centre (0, 0), size 5 and aspect 0.5 the screen spans x -2.5 to 2.5 and y -5 to 5, so
    // the top strip is x -2.8 to 2.8 and y 5.1 to 5.3. The long direction runs BandFar past both
    // ends to cover the corners.
    Band band{};
    switch (side) {
        case 0: band = {left - BandFar, right + BandFar, top + BandNear, top + BandFar}; break;
        case 1: band = {right + BandNear, right + BandFar, bottom - BandFar, top + BandFar}; break;
        case 2: band = {left - BandFar, right + BandFar, bottom - BandFar, bottom - BandNear}; break;
        default: band = {left - BandFar, left - BandNear, bottom - BandFar, top + BandFar}; break;
    }

    const platform::Vector2 lt = _levelBoundaries.leftTopBorder;
    const platform::Vector2 rt = _levelBoundaries.rightTopBorder;
    const platform::Vector2 lb = _levelBoundaries.leftBottomBorder;
    const platform::Vector2 rb = _levelBoundaries.rightBottomBorder;
    if (levelType == LevelType::Contained) {
        switch (side) {
            case 0:
                // When the screen shows past the map's top, the strip moves inside the edge: an
                // edge at 10 gives 9.7 to 9.9. A player at y 9.5 is then too near, since 9.5 + 0.5
                // exceeds 9.7, and the strip goes just inside the bottom edge.
                if (top > lt.y) band.SetY(lt.y - BandFar, lt.y - BandNear);
                if (left < lt.x) band.xFrom = lt.x + BandNear;
                if (right > rb.x) band.xTo = rb.x - BandNear;
                // The clearance test has to follow the wall correction, because it measures
                // against the corrected strip.
                if (py + PlayerClearance > band.yFrom) band.SetY(lb.y + BandNear, lb.y + BandFar);
                break;
            case 1:
                if (right > rb.x) band.SetX(rb.x - BandFar, rb.x - BandNear);
                if (bottom < lb.y) band.yFrom = lb.y + BandNear;
                if (top > lt.y) band.yTo = lt.y - BandNear;
                if (px + PlayerClearance > band.xFrom) band.SetX(left - BandFar, left - BandNear);
                break;
            case 2:
                if (bottom < lb.y) band.SetY(lb.y + BandNear, lb.y + BandFar);
                if (left < lt.x) band.xFrom = lt.x + BandNear;
                if (right > rb.x) band.xTo = rb.x - BandNear;
                if (py - PlayerClearance < band.yTo) band.SetY(lt.y - BandFar, lt.y - BandNear);
                break;
            default:
                if (left < lt.x) band.SetX(lb.x + BandNear, lb.x + BandFar);
                if (bottom < lb.y) band.yFrom = lb.y + BandNear;
                if (top > lt.y) band.yTo = lt.y - BandNear;
                if (px - PlayerClearance < band.xTo) band.SetX(right + BandNear, right + BandFar);
                break;
        }
    } else if (levelType == LevelType::VerticalInfinite) {
        // SetLevelBoundaries fills only the top pair for this level type, so both side walls are
        // read from it. The left and right strips are not trimmed in y and keep the full screen
        // height.
        switch (side) {
            case 0:
                if (left < lt.x) band.xFrom = lt.x + BandNear;
                if (right > rt.x) band.xTo = rt.x - BandNear;
                if (py + PlayerClearance > band.yFrom) band.SetY(lb.y + BandNear, lb.y + BandFar);
                break;
            case 1:
                if (right > rt.x) band.SetX(rt.x - BandFar, rt.x - BandNear);
                if (px + PlayerClearance > band.xFrom) band.SetX(left - BandFar, left - BandNear);
                break;
            case 2:
                if (left < lt.x) band.xFrom = lt.x + BandNear;
                if (right > rt.x) band.xTo = rt.x - BandNear;
                if (py - PlayerClearance < band.yTo) band.SetY(lt.y - BandFar, lt.y - BandNear);
                break;
            default:
                if (left < lt.x) band.SetX(lt.x + BandNear, lt.x + BandFar);
                if (px - PlayerClearance < band.xTo) band.SetX(right + BandNear, right + BandFar);
                break;
        }
    }

    // y is drawn before x; swapping them would give other points for the same random sequence.
    const float y = platform::Random::Range(band.yFrom, band.yTo);
    const float x = platform::Random::Range(band.xFrom, band.xTo);
    return {x, y, 0.0f};
}

void EnemySpawnPlacement::SetEnemySpawnPosition(EnemySpawnType spawnType, platform::Transform& enemy,
                                                LevelType levelType, const platform::Camera& camera,
                                                platform::Vector2 player) const {
    // Set as a world position, because the strip is built from the camera's world position.
    enemy.SetPosition(GetEnemySpawnPosition(spawnType, levelType, camera.transform()->position(),
                                            camera.orthographicSize, camera.aspect(), player));
}

}  // namespace quorvex

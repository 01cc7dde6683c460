#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "platform/math/Vector3.h"
#include "platform/messaging/IRequestHandler.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"

#include "Base/SpatialList.h"
#include "Level/Weapons/WeaponQueries.h"
#include "Messages/Level/Enemies.h"

namespace quorvex {

// The player's enemy queries, which auto-aim and the weapons aim with. They skip enemies that are
// gone or not targetable by auto-aim; distances are in the x-y plane.
class PlayerTargeting {
public:
    using GetEnemyListHandler = platform::IRequestHandler<GetEnemyListRequest, GetEnemyListResponse>;

    explicit PlayerTargeting(std::shared_ptr<GetEnemyListHandler> getEnemyListHandler);

    // Distances to the player are measured from this object; without one, from the origin.
    void SetPlayer(platform::ObjectRef<platform::GameObject> player) { _player = player; }

    EnemyRef FindTheNearestEnemy(float maximumDistance);
    std::vector<EnemyRef> FindTheNearestEnemies(int32_t count, float maximumDistance, platform::Vector3 searchPosition);
    std::vector<EnemyRef> FindTheNearestEnemiesWithinDistance(float maximumDistance, platform::Vector3 searchPosition);
    // Up to k targetable enemies nearest to the player, nearest first, at any distance.
    std::vector<EnemyRef> FindKNearestEnemy(int32_t k);
    bool IsEnemyOutOfRange(const EnemyRef& enemy, float maximumDistance) const;
    void RefreshTargetQueue(std::deque<EnemyRef>& queue, int32_t maximumTargets, float maximumDistance);

private:
    std::shared_ptr<SpatialList<EnemyBehaviourBase>> EnemyList();
    platform::Vector3 PlayerPosition() const;

    std::shared_ptr<GetEnemyListHandler> _getEnemyListHandler;
    platform::ObjectRef<platform::GameObject> _player;
};

}  // namespace quorvex

/*
 * Answers which enemies can be aimed at and how near they are. Each search asks the handler for
 * the enemy list again, so no list is kept between calls, and a missing handler or list gives an
 * empty result. The single nearest search scans the whole list, while the others let the spatial
 * list narrow the candidates and then drop untargetable ones.
 */
#include "Level/Weapons/PlayerTargeting.h"

#include <algorithm>
#include <limits>

#include "platform/scene/Transform.h"

#include "Level/Enemies/EnemyBehaviourBase.h"

namespace quorvex {

namespace {

// Skips the square root, so compare the result with a squared limit: offsets of 3 and 4 give 25,
// whatever the z values are.
float SquaredDistance2D(platform::Vector3 a, platform::Vector3 b) {
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    return dx * dx + dy * dy;
}

// Also covers references whose enemy is gone, so the searches may dereference an enemy only after
// this passes.
bool IsTargetable(const EnemyRef& enemy) {
    const auto* live = enemy.Get();
    return live && live->IsTargetableByAutoAim();
}

}  // namespace

PlayerTargeting::PlayerTargeting(std::shared_ptr<GetEnemyListHandler> getEnemyListHandler)
    : _getEnemyListHandler(std::move(getEnemyListHandler)) {}

std::shared_ptr<SpatialList<EnemyBehaviourBase>> PlayerTargeting::EnemyList() {
    return _getEnemyListHandler ? _getEnemyListHandler->Invoke({}).enemies : nullptr;
}

platform::Vector3 PlayerTargeting::PlayerPosition() const {
    auto* player = _player.Get();
    return player ? player->transform()->position() : platform::Vector3{};
}

EnemyRef PlayerTargeting::FindTheNearestEnemy(float maximumDistance) {
    const auto enemies = EnemyList();
    if (!enemies) return nullptr;
    const platform::Vector3 player = PlayerPosition();
    const float limit = maximumDistance * maximumDistance;
    float best = std::numeric_limits<float>::infinity();
    // Points into the list to avoid copying a reference for each better candidate; the local
    // shared pointer keeps the list alive until the return copies the winner.
    const EnemyRef* nearest = nullptr;
    for (const EnemyRef& enemy : *enemies) {
        if (!IsTargetable(enemy)) continue;
        const float distance = SquaredDistance2D(player, enemy->transform()->position());
        // With a maximum of 10 the limit is 100, so an enemy at exactly 10 still counts. On a tie
        // the earlier entry wins.
        if (distance > limit || distance >= best) continue;
        best = distance;
        nearest = &enemy;
    }
    return nearest ? *nearest : nullptr;
}

std::vector<EnemyRef> PlayerTargeting::FindTheNearestEnemies(int32_t count, float maximumDistance,
                                                             platform::Vector3 searchPosition) {
    const auto enemies = EnemyList();
    if (!enemies || count <= 0) return {};
    const float limit = maximumDistance * maximumDistance;
    std::vector<EnemyRef> found;
    // Asks for twice the count to leave room for rejects: for 3 it fetches up to 6, and if 4 of
    // those fail the checks, 2 are returned.
    for (auto& enemy : enemies->FindClosestN(searchPosition, count * 2)) {
        if (static_cast<int32_t>(found.size()) >= count) break;
        if (IsTargetable(enemy) && SquaredDistance2D(searchPosition, enemy->transform()->position()) <= limit) {
            found.push_back(std::move(enemy));
        }
    }
    return found;
}

std::vector<EnemyRef> PlayerTargeting::FindTheNearestEnemiesWithinDistance(float maximumDistance,
                                                                           platform::Vector3 searchPosition) {
    const auto enemies = EnemyList();
    if (!enemies) return {};
    auto found = enemies->FindWithinDistance(searchPosition, maximumDistance);
    std::erase_if(found, [](const EnemyRef& enemy) { return !IsTargetable(enemy); });
    return found;
}

std::vector<EnemyRef> PlayerTargeting::FindKNearestEnemy(int32_t k) {
    const auto enemies = EnemyList();
    if (!enemies || k <= 0) return {};
    std::vector<EnemyRef> found;
    for (auto& enemy : enemies->FindKNearest(PlayerPosition(), k * 2)) {
        if (static_cast<int32_t>(found.size()) >= k) break;
        if (IsTargetable(enemy)) found.push_back(std::move(enemy));
    }
    return found;
}

bool PlayerTargeting::IsEnemyOutOfRange(const EnemyRef& enemy, float maximumDistance) const {
    const auto* live = enemy.Get();
    // A vanished enemy counts as out of range, so callers drop it without a separate check.
    if (!live) return true;
    return SquaredDistance2D(PlayerPosition(), live->transform()->position()) > maximumDistance * maximumDistance;
}

void PlayerTargeting::RefreshTargetQueue(std::deque<EnemyRef>& queue, int32_t maximumTargets, float maximumDistance) {
    queue.clear();
    // Range is applied after the count: with 4 targets at 2, 5, 9 and 12 and a maximum of 10, the
    // queue gets 3.
    for (auto& enemy : FindKNearestEnemy(maximumTargets)) {
        if (enemy && !IsEnemyOutOfRange(enemy, maximumDistance)) queue.push_back(std::move(enemy));
    }
}

}  // namespace quorvex

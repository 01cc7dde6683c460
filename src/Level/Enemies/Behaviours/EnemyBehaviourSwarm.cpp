/*
 * Steers one flying enemy by moving a private anchor and placing the enemy at that anchor plus a
 * fixed offset. InjectSwarmData supplies the anchor, offset and speed and clears the lock, so it
 * has to run before the updates can fly a meaningful path. Each update homes the anchor on the
 * player until it is close enough, then keeps the heading and counts the distance flown until the
 * enemy is removed. Lethal damage stops the steering and sets the loot flag.
 */
#include "Level/Enemies/Behaviours/EnemyBehaviourSwarm.h"

#include "Data/Enemies/EnemyNames.h"

#include "platform/compat/Random.h"
#include "platform/math/Quaternion.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Transform.h"

namespace quorvex {

void EnemyBehaviourSwarm::OnStart() {
    EnemyBehaviourBase::OnStart();
    SetLayer("SkyEnemies");
}

void EnemyBehaviourSwarm::InjectSwarmData(platform::Vector3 anchorStartPosition, platform::Vector3 localOffset,
                                          float speedOverride, SwarmSpawnType spawnType) {
    _anchor = anchorStartPosition;
    _offset = localOffset;
    _baseSpeed = speedOverride;
    _lockedDirection = false;
    _isDying = false;
    _distanceAfterLock = 0.0f;
    FlipEnemy(spawnType);
}

void EnemyBehaviourSwarm::FlipEnemy(SwarmSpawnType spawnType) {
    float x = -1.0f;
    switch (spawnType) {
        case SwarmSpawnType::Left:
        case SwarmSpawnType::LeftTop:
        case SwarmSpawnType::BottomLeft:
        case SwarmSpawnType::Bottom:
            x = 1.0f;
            break;
        case SwarmSpawnType::Right:
        case SwarmSpawnType::TopRight:
        case SwarmSpawnType::RightBottom:
        case SwarmSpawnType::Top:
            x = -1.0f;
            break;
    }
    auto* own = transform();
    platform::Vector3 scale = own->localScale();
    // The sign is written outright and not toggled, so a repeated call on reuse gives the same
    // facing. The horizontal scale becomes exactly 1 or -1, whatever it was before.
    scale.x = x;
    own->SetLocalScale(scale);
}

std::string EnemyBehaviourSwarm::GetAnimationNameFromElementType() const { return ToString(_elementType); }

void EnemyBehaviourSwarm::PlayWalkAnimationIfNeeded() {
    auto* animation = _spriteAnimationComponent.Get();
    // This is called on every steering update, so an animation that is already playing must be
    // left alone or it would keep restarting.
    if (!animation || animation->IsPlaying()) return;
    animation->SetAnimationByName(GetAnimationNameFromElementType());
    // The random delay keeps members that start together from animating in step.
    animation->DelayedPlay(platform::Random::Range(0.0f, 0.1f));
}

void EnemyBehaviourSwarm::DealEnemyDamage(int32_t damage, bool isCriticalHit, bool isElectricalHit,
                                          platform::CancellationToken token) {
    // Hits on a dying member are dropped, so StartDying is not called again until InjectSwarmData
    // clears the flag for the next life.
    if (_isDying) return;
    EnemyBehaviourBase::DealEnemyDamage(damage, isCriticalHit, isElectricalHit, std::move(token));
    if (!IsEnemyDead()) return;
    _isDying = true;
    _shouldDrop = true;
    StartDying();
}

void EnemyBehaviourSwarm::OnUpdate() {
    if (!_despawnEnemy) return;
    EnemyBehaviourBase::OnUpdate();
    // A dying member still gets the base update above; only its animation choice and steering stop
    // here.
    if (_isDying) return;
    auto* own = transform();
    own->SetRotation(platform::Quaternion::identity());
    PlayWalkAnimationIfNeeded();

    const platform::Vector3 player = GetPlayerPosition();
    const float step = _baseSpeed * GetGameplayDeltaTime();
    if (_lockedDirection) {
        // From here on the player's position has no influence. At a speed of 3, the 9 units of
        // DistanceToLeave take about 3 gameplay seconds.
        _distanceAfterLock += step;
        _anchor.x += _direction.x * step;
        _anchor.y += _direction.y * step;
        if (_distanceAfterLock >= DistanceToLeave) RemoveFromSystem();
    } else {
        platform::Vector2 d{player.x - _anchor.x, player.y - _anchor.y};
        // The square is compared with 1e-6, so a distance of 0.001 or less counts as being on the
        // player and is never divided by.
        const float length = d.magnitude();
        // On the player there is no heading to take: straight up.
        d = length * length > 1e-6f ? d / length : platform::Vector2{0.0f, 1.0f};
        _anchor.x += d.x * step;
        _anchor.y += d.y * step;
        // Measured again after the move and from the anchor, not from the visible member, so the
        // offset plays no part in the lock. An anchor 2.1 away that moves 0.2 closer is at 1.9 and
        // locks in this same update.
        const platform::Vector2 left{player.x - _anchor.x, player.y - _anchor.y};
        if (left.magnitude() <= LockDistance) {
            // The heading of the move just made is kept, so a step that overshoots the player does
            // not turn the flight around.
            _direction = d;
            _lockedDirection = true;
            _distanceAfterLock = 0.0f;
        }
    }
    own->SetPosition(_anchor + _offset);
}

void EnemyBehaviourSwarm::DescribeFields(platform::Fields<EnemyBehaviourSwarm>& fields) {
    using C = EnemyBehaviourSwarm;
    fields.Inherit<EnemyBehaviourBase>()
        .Add("_spriteAnimationComponent", &C::_spriteAnimationComponent)
        .Add("_glomiteDropChances", &C::_glomiteDropChances);
}

PLATFORM_REGISTER_TYPE(EnemyBehaviourSwarm)

}  // namespace quorvex

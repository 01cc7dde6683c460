/*
 * Moves a strike marker after the player for a set time and then locks it in place. Inject
 * supplies the player lookup, the return callback and the clock; FollowThePlayer does the chase
 * frame by frame, and Despawn switches the marker off and hands it back. Movement and countdown
 * use the same gameplay delta, so a delta of zero holds both still.
 */
#include "Level/Enemies/Boss/EnemyBossTarget.h"

#include <algorithm>

#include "platform/math/Vector3.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/animation/AnimationCurveCodec.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tasks/Waits.h"

#include "Level/Interfaces/IGameplayFreezeService.h"

namespace quorvex {

void EnemyBossTarget::Inject(GetPlayerTransform getPlayerTransform, OnDespawn onDespawn,
                             IGameplayFreezeService* gameplayFreezeService) {
    _getPlayerTransform = std::move(getPlayerTransform);
    _onDespawn = std::move(onDespawn);
    _gameplayFreezeService = gameplayFreezeService;
}

float EnemyBossTarget::GetGameplayDeltaTime() const {
    return _gameplayFreezeService ? _gameplayFreezeService->GetGameplayDeltaTime()
                                  : platform::Runtime::Current().deltaTime();
}

// The flag is stored before the renderer check, so IsLocked is right even for a marker with no
// renderer.
void EnemyBossTarget::Show(bool locked) {
    _isLocked = locked;
    auto* renderer = _targetRenderer.Get();
    if (!renderer) return;
    renderer->sprite = locked ? _redTarget : _greenTarget;
}

// The curve is taken by value because the coroutine goes on reading it after the caller has moved
// on.
platform::Task<> EnemyBossTarget::FollowThePlayer(float duration, platform::AnimationCurve followSpeedCurve,
                                                  platform::CancellationToken token) {
    Show(false);
    float elapsed = 0.0f;
    while (elapsed <= duration && !token.IsCancellationRequested()) {
        // A marker switched off during the chase stops here and is not turned red.
        if (!gameObject()->activeSelf()) co_return;
        // A zero duration still gives one step, taken at the end of the curve, and avoids dividing
        // by zero.
        const float share = duration > 0.0f ? elapsed / duration : 1.0f;
        const float speed = followSpeedCurve.Evaluate(std::clamp(share, 0.0f, 1.0f));
        const float dt = GetGameplayDeltaTime();
        platform::Transform* player = _getPlayerTransform ? _getPlayerTransform().Get() : nullptr;
        if (player) {
            auto* own = transform();
            const platform::Vector3 here = own->position();
            const platform::Vector3 d = player->position() - here;
            const float length = d.magnitude();
            // Below this distance there is no usable direction, so the marker stays put instead of
            // dividing by almost zero.
            const platform::Vector3 direction = length > 0.00001f ? d / length : platform::Vector3::zero();
            // At speed 4 and a delta of 0.02 the marker moves 0.08 units.
            own->SetPosition(here + direction * (speed * dt));
        }
        elapsed += dt;
        co_await platform::NextFrame(token);
    }
    Show(true);
}

void EnemyBossTarget::Despawn() {
    gameObject()->SetActive(false);
    if (_onDespawn) _onDespawn(this);
}

void EnemyBossTarget::DescribeFields(platform::Fields<EnemyBossTarget>& fields) {
    fields.Add("_redTarget", &EnemyBossTarget::_redTarget)
        .Add("_greenTarget", &EnemyBossTarget::_greenTarget)
        .Add("_targetRenderer", &EnemyBossTarget::_targetRenderer);
}

PLATFORM_REGISTER_TYPE(EnemyBossTarget)

}  // namespace quorvex

/*
 * Flies each blade in its own coroutine, moving it every frame and turning it back at the edges of
 * the camera's view. DisplayPowerUpEffect first waits until SetCamera has supplied a camera, then
 * starts one MoveBladeAsync per blade. At the evolution it pauses and has
 * TransformBladeIntoEvoBlades add three copies that fly through the same method. Contacts come
 * back to this component through HandleTriggerBegin.
 */
#include "Level/Powerups/Controllers/PowerupEchoBladesController.h"

#include <algorithm>

#include "platform/runtime/Runtime.h"
#include "platform/scene/Fields.h"
#include "platform/tasks/SuppressCancellationThrow.h"
#include "platform/tasks/Waits.h"
#include "platform/tasks/WhenAll.h"

#include "Constants/ForgetContexts.h"
#include "Level/Powerups/PowerupCollisionDetector.h"
#include "Utils/TaskExtensions.h"
#include "Constants/AudioNames.h"

namespace quorvex {

// Gives a diagonal of length 1, so that the speed parameters alone set the pace: index 0 yields
// about 0.71 on both axes. The 1.1 and 0.9 keep the paths from being exact mirror images. An index
// outside 1 to 3 gets the default diagonal.
platform::Vector2 PowerupEchoBladesController::GetInitialDirection(int index) {
    switch (index) {
        case 1: return platform::Vector2{-1, 1.1f}.normalized();
        case 2: return platform::Vector2{1, -0.9f}.normalized();
        case 3: return platform::Vector2{-1, -0.9f}.normalized();
        default: return platform::Vector2{1, 1}.normalized();
    }
}

platform::Task<> PowerupEchoBladesController::DisplayPowerUpEffect(platform::CancellationToken cancellationToken) {
    auto self = KeepAlive<PowerupEchoBladesController>();
    const platform::CancellationToken token = StartEffect(cancellationToken);
    if (!_camera) {
        auto cameraSet = platform::WaitUntil([this] { return static_cast<bool>(_camera); }, token);
        co_await cameraSet;
    }
    std::vector<platform::Task<>> blades;
    for (size_t i = 0; i < _echoBlades.size(); ++i) {
        platform::GameObject* blade = _echoBlades[i].Get();
        if (!blade) continue;
        // The first blade takes its own diagonal at the evolution, because the copies split from
        // it later use directions 0 to 2.
        const platform::Vector2 direction = i == 0 && _powerupLevel == PowerupLevel::Evolution
                                                ? platform::Vector2{1, -1}.normalized()
                                                : GetInitialDirection(static_cast<int>(i));
        blades.push_back(MoveBladeAsync(blade->transform(), direction, token));
    }
    if (_powerupLevel == PowerupLevel::Evolution) {
        co_await platform::Delay(kEvoDuration, token);
        co_await TransformBladeIntoEvoBlades(token);
    }
    co_await platform::WhenAll(std::move(blades));
}

platform::Task<> PowerupEchoBladesController::MoveBladeAsync(platform::ObjectRef<platform::Transform> blade,
                                                             platform::Vector2 direction,
                                                             platform::CancellationToken cancellationToken) {
    auto self = KeepAlive<PowerupEchoBladesController>();
    // Joins both tokens, so the flight ends when either the effect or the caller is cancelled.
    auto linked = platform::CancellationTokenSource::CreateLinkedTokenSource({EffectToken(), cancellationToken});
    const platform::CancellationToken token = linked.Token();
    // Read once per flight, so a later change to the parameters does not alter a blade already in
    // the air.
    const platform::Vector2 speed{Parameter(PowerupStats::EchoGlaiveXSpeed), Parameter(PowerupStats::EchoGlaiveYSpeed)};
    while (!token.IsCancellationRequested() && blade) {
        platform::Vector3 p = blade->localPosition();
        const float dt = platform::Runtime::Current().deltaTime();
        p.x += direction.x * speed.x * dt;
        p.y += direction.y * speed.y * dt;
        if (auto* camera = _camera.Get()) {
            // orthographicSize is half the height of the view, so a size of 5 and an aspect of 1.6
            // give 5 * 1.6 - 0.1 = 7.9. The limits are compared with a local position, so the view
            // is taken as centred on the blade's parent.
            const float w = camera->orthographicSize * camera->aspect() - kScreenColliderError;
            if (p.x < -w || p.x > w) {
                direction.x = -direction.x;
                // With a limit of 7.9, an x of 8.05 is set back to 7.9. Left outside, the blade
                // could still be out on the next frame and turn round again. In a corner both axes
                // flip on the same frame.
                p.x = std::clamp(p.x, -w, w);
                PlaySound(AudioNames::ECHOGLAIVE_SCREENEDGE_HIT);
            }
            const float h = camera->orthographicSize - kScreenColliderError;
            if (p.y < -h || p.y > h) {
                direction.y = -direction.y;
                p.y = std::clamp(p.y, -h, h);
                PlaySound(AudioNames::ECHOGLAIVE_SCREENEDGE_HIT);
            }
        }
        blade->SetLocalPosition(p);
        if (auto* particles = _particleSystem.Get()) particles->Play();
        co_await platform::NextFrame(token);
    }
}

platform::Task<> PowerupEchoBladesController::TransformBladeIntoEvoBlades(platform::CancellationToken cancellationToken) {
    // The copies take their parent and position from the first blade, so the split can't go on
    // without it.
    if (_echoBlades.empty() || !_echoBlades[0]) {
        throw platform::InvalidOperationException("The evolution split needs a first blade.");
    }
    platform::Transform* first = _echoBlades[0]->transform();
    for (int i = 0; i < 3; ++i) {
        platform::GameObject* copy = platform::Instantiate(_evoBlade.Get(), first->parent());
        auto* detector = copy->GetComponent<PowerupCollisionDetector>();
        if (!detector) throw platform::InvalidOperationException("The evolution blade has no PowerupCollisionDetector.");
        // Ties the copy's collision detector to this component; a copy without a detector is
        // refused above.
        detector->SetPowerupComponent(this);
        copy->transform()->SetLocalPosition(first->localPosition());
        TaskExtensions::Forget(
            platform::SuppressCancellationThrow(MoveBladeAsync(copy->transform(), GetInitialDirection(i), cancellationToken)),
            ForgetContexts::PowerupEchoBladesController1);
    }
    // Emptying the list does not stop the first blade, as its MoveBladeAsync holds its own
    // reference to the transform.
    _echoBlades.clear();
    co_return;
}

void PowerupEchoBladesController::HandleTriggerBegin(platform::Collider2D* other) {
    if (other && !other->IsDestroyed()) DealContactDamage(other->gameObject(), false);
}

// Destroys the blades still in the list, then cancels the effect. MoveBladeAsync tests both the
// blade and the token on each pass.
void PowerupEchoBladesController::HandleTeardown() {
    for (const auto& blade : _echoBlades) {
        if (auto* object = blade.Get()) platform::Object::Destroy(object);
    }
    CancelEffect();
}

void PowerupEchoBladesController::DescribeFields(platform::Fields<PowerupEchoBladesController>& fields) {
    fields.Inherit<ActivePowerupComponent>()
        .Add("_echoBlades", &PowerupEchoBladesController::_echoBlades)
        .Add("_evoBlade", &PowerupEchoBladesController::_evoBlade);
}

PLATFORM_REGISTER_TYPE(PowerupEchoBladesController)

}  // namespace quorvex

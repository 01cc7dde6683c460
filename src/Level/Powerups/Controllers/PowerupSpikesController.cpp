/*
 * Runs the strikes as a coroutine loop that ends once its token is cancelled. Each round starts
 * the sound, the particles and the director, then detaches the object, waits out the cooldown and
 * attaches it again at the parent's origin. Contacts arrive apart from that loop, through the
 * trigger handler, which filters them and deals the damage.
 */
#include "Level/Powerups/Controllers/PowerupSpikesController.h"

#include "platform/physics/Collider2D.h"
#include "platform/scene/Fields.h"
#include "platform/tasks/Waits.h"

#include "Constants/ForgetContexts.h"
#include "Constants/AudioNames.h"

namespace quorvex {

platform::Task<> PowerupSpikesController::DisplayPowerUpEffect(platform::CancellationToken cancellationToken) {
    // Held across the co_await, because the loop goes on using members after it resumes.
    auto self = KeepAlive<PowerupSpikesController>();
    const platform::CancellationToken token = StartEffect(cancellationToken);
    // Recorded before the first LeavePlayer, while the object still hangs under its starting
    // parent.
    _oldParent = transform()->parent();
    while (!token.IsCancellationRequested()) {
        // Another level value skips the sound, the reset and the particles, but the director, the
        // detaching and the wait still run.
        const bool known = _powerupLevel == PowerupLevel::Level1 || _powerupLevel == PowerupLevel::Level2 ||
                           _powerupLevel == PowerupLevel::Level3 || _powerupLevel == PowerupLevel::Evolution;
        if (known) {
            PlaySound(_powerupLevel == PowerupLevel::Evolution ? AudioNames::SPIKES_EVO : AudioNames::SPIKES_LEVELS1_5_SPAWN);
            // Level1 keeps the local position it was placed with for its first strike; later
            // strikes start from zero because the end of each round resets it.
            if (_powerupLevel != PowerupLevel::Level1) transform()->SetLocalPosition({0, 0, 0});
            PlayAllParticleSystems();
        }
        if (auto* director = _playableDirector.Get()) director->Play();
        LeavePlayer();
        co_await platform::Delay(CalculatePowerupCooldown(), token);
        ReturnToPlayer();
        transform()->SetLocalPosition({0, 0, 0});
    }
}

void PowerupSpikesController::PlayAllParticleSystems() {
    for (const auto& particles : _particleSystems) {
        if (auto* system = particles.Get()) system->Play();
    }
    if (auto* system = _particleSystem.Get()) system->Play();
}

void PowerupSpikesController::HandleTriggerBegin(platform::Collider2D* other) {
    if (!other || other->IsDestroyed()) return;
    platform::GameObject* contacted = other->gameObject();
    if (IsOnSkyEnemiesLayer(contacted)) return;
    DealContactDamage(contacted, false, ForgetContexts::PowerupController6);
}

void PowerupSpikesController::DescribeFields(platform::Fields<PowerupSpikesController>& fields) {
    fields.Inherit<ActivePowerupComponentWithPlayableDirector>().Add("_particleSystems",
                                                                      &PowerupSpikesController::_particleSystems);
}

PLATFORM_REGISTER_TYPE(PowerupSpikesController)

}  // namespace quorvex

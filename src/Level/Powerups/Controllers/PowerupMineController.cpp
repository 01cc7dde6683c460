/*
 * Lays copies of the _powerupMine template in a cooldown loop and hands each one the callbacks it
 * works with. DisplayPowerUpEffect looks up the scene nodes, then calls SpawnMine directly or
 * through SpawnMinesBurst, and waits. SpawnMine reads _oldParent and _quorvexScene, so both must
 * be set before the first mine.
 */
#include "Level/Powerups/Controllers/PowerupMineController.h"

#include "platform/math/Quaternion.h"
#include "platform/scene/Fields.h"
#include "platform/tasks/Waits.h"

#include "Level/Interfaces/IPlayerDropSystem.h"
#include "Level/Powerups/Controllers/MineController.h"

namespace quorvex {

platform::Task<> PowerupMineController::DisplayPowerUpEffect(platform::CancellationToken cancellationToken) {
    auto self = KeepAlive<PowerupMineController>();
    const platform::CancellationToken token = StartEffect(cancellationToken);
    // The chain runs from this object to its parent, the player and the scene. Each step up is
    // checked, so a shorter hierarchy leaves _quorvexScene empty.
    platform::Transform* parent = transform()->parent();
    _oldParent = parent;
    platform::Transform* player = parent ? parent->parent() : nullptr;
    _quorvexScene = player ? player->parent() : nullptr;
    while (!token.IsCancellationRequested()) {
        // The burst is awaited, so the cooldown counts from its last mine: with 0.2 s between
        // mines and a cooldown of 5 s, bursts start 5.4 s apart.
        if (_powerupLevel == PowerupLevel::Level2 || _powerupLevel == PowerupLevel::Level3) {
            co_await SpawnMinesBurst(token);
        } else {
            SpawnMine();
        }
        co_await platform::Delay(CalculatePowerupCooldown(), token);
    }
}

platform::Task<> PowerupMineController::SpawnMinesBurst(platform::CancellationToken cancellationToken) {
    auto self = KeepAlive<PowerupMineController>();
    for (int i = 0; i < kNumberOfMineSpawnBurst; ++i) {
        if (cancellationToken.IsCancellationRequested()) co_return;
        SpawnMine();
        // Three mines need two pauses; none follows the last.
        if (i < kNumberOfMineSpawnBurst - 1) {
            co_await platform::Delay(Parameter(PowerupStats::TimeBetweenMines), cancellationToken);
        }
    }
}

void PowerupMineController::SpawnMine() {
    platform::GameObject* original = _powerupMine.Get();
    if (!original) return;
    const platform::Vector3 position = _oldParent ? _oldParent->position() : transform()->position();
    platform::GameObject* mine = platform::Instantiate(original, position, platform::Quaternion::identity());
    // Under the scene node the mine does not follow the player.
    mine->transform()->SetParent(_quorvexScene.Get(), true);
    auto* controller = mine->FindInChildren<MineController>(true);
    if (!controller) return;
    // The callbacks hold this component, so that they still serve after it is destroyed.
    auto self = KeepAlive<PowerupMineController>();
    // The loot callback holds its own shared pointer, and without a drop system it returns an
    // empty reference.
    std::shared_ptr<IPlayerDropSystem> drops = _playerDropSystem;
    controller->Initialize(
        _powerupLevel, _parameters, [self] { return self->CalculatePowerupDamage(); },
        [self](const std::string& soundId) { self->PlaySound(soundId); },
        [drops](const std::string& itemName, platform::Vector2 at) -> platform::ObjectRef<platform::GameObject> {
            return drops ? drops->SpawnLoot(itemName, at, false) : nullptr;
        });
    // Decided once, when the mine is laid.
    controller->SetColliderTriggerState(IsBossFight());
}

void PowerupMineController::DescribeFields(platform::Fields<PowerupMineController>& fields) {
    fields.Inherit<ActivePowerupComponent>().Add("_powerupMine", &PowerupMineController::_powerupMine);
}

PLATFORM_REGISTER_TYPE(PowerupMineController)

}  // namespace quorvex

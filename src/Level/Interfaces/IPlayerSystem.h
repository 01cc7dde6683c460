/*
 * Controls the player through a run: setup, combat, movement, pausing, death and revival. Inject
 * supplies the joystick, level state, weapon name and display that the rest depends on.
 * StartPlayerCombat is a task, so it can still be running after the call returns.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/render/Sprite.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

#include "Data/Level/LevelState.h"
#include "Data/Weapons/BaseWeaponData.h"
#include "Level/Interfaces/IQuorvexHudScreen.h"
#include "Level/Interfaces/LevelSceneTypes.h"

namespace quorvex {

class IPlayerSystem {
public:
    virtual ~IPlayerSystem() = default;
    virtual void Inject(std::shared_ptr<IJoystick> joystick, std::shared_ptr<LevelState> levelState,
                        const std::string& weaponName, std::shared_ptr<IQuorvexHudScreen> hudScreen) = 0;
    virtual void Initialize(const std::string& levelContext) = 0;
    // The two strings are passed by reference. If the implementation is a coroutine that reads
    // them after suspending, the caller's strings must outlive the task; the shared pointer and
    // handles are passed by value.
    virtual platform::Task<> StartPlayerCombat(std::shared_ptr<const BaseWeaponData> weaponData,
                                               platform::ObjectRef<platform::GameObject> weaponPrefab,
                                               platform::ObjectRef<platform::Sprite> weaponSprite,
                                               const std::string& weaponName, const std::string& weaponRarity,
                                               platform::CancellationToken cancellationToken) = 0;
    virtual platform::ObjectRef<platform::GameObject> GetPlayerPrefab() = 0;
    virtual void UpdatePlayerMovement() = 0;
    virtual void StopPlayerCombat() = 0;
    virtual void OnPause() = 0;
    virtual void OnResume() = 0;
    virtual bool IsGameLost() = 0;
    virtual void SetGameLost(bool value) = 0;
    // Death in the game's logic and the end of the death animation are separate questions, so code
    // that waits for the visuals has to ask DidPlayerDeathAnimationFinish instead.
    virtual bool IsPlayerDeadLogically() = 0;
    virtual bool DidPlayerDeathAnimationFinish() = 0;
    virtual float GetMaxHealth() = 0;
    virtual float GetCurrentHealthPercentage() = 0;
    virtual void RevivePlayer(float healthPercentage) = 0;
    virtual void KillPlayer() = 0;
    virtual void SetWeaponState(bool state) = 0;
    virtual void EnableFtueInvincibility(bool enable) = 0;
    virtual void ToggleInvincibility() = 0;
    virtual void ApplySpeedSlowdown(float percentage) = 0;
    virtual void RemoveSpeedSlowdown() = 0;
};

}  // namespace quorvex

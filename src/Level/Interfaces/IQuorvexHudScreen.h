#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/math/Vector2.h"
#include "platform/render/Sprite.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Transform.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

#include "Data/Enemies/EnemyType.h"
#include "Data/Gear/ElementType.h"
#include "Level/Interfaces/LevelSceneTypes.h"

namespace quorvex {

// The on-screen joystick as the run loop and the player use it.
class IJoystick {
public:
    virtual ~IJoystick() = default;
    virtual void StopJoystick() = 0;
    // Activates or deactivates the joystick's object.
    virtual void SetActive(bool active) = 0;
    // The input, magnitude at most 1; a joystick that reads no input stays centred.
    virtual platform::Vector2 Direction() const { return platform::Vector2::zero(); }
};

// What the level uses of the display's bar that shows wave progress and experience; the bar
// widget implements it.
class IGlomitesProgressBar {
public:
    virtual ~IGlomitesProgressBar() = default;
    virtual void SetProgress(float currentValue, int32_t maxValue) = 0;
    // Ends when the animation ends or the token is cancelled.
    virtual platform::Task<> SetProgressAnimated(float startValue, float targetValue, float maxValue,
                                                 platform::CancellationToken cancellationToken) = 0;
    virtual void UpdateAnimationEnd(float targetValue, float maxValue) = 0;
    virtual void SetAnimationToZero(float maxValue) = 0;
    virtual bool IsProgressBarActive() = 0;
    // The fill as a fraction of the bar.
    virtual float GetCurrentFill() = 0;
    virtual void SetTierText(const std::string& /*text*/) {}
    // Plays the level-up timeline; without one it ends at once.
    virtual platform::Task<> DoLevelUpAnimation(platform::CancellationToken /*cancellationToken*/) { co_return; }
    // Lets a looping level-up timeline run out.
    virtual void SetDirectorWrapModeNone() {}
    // The bar's node, for moving it above overlays; none when the bar has no node.
    virtual platform::Transform* GetTransform() { return nullptr; }
};

// What the level's systems use of the level's heads-up display; the display component implements it.
class IQuorvexHudScreen {
public:
    virtual ~IQuorvexHudScreen() = default;
    virtual platform::Task<> ShowAllAnimated(platform::CancellationToken cancellationToken) = 0;
    // Showing is refused while the hidden lock is set.
    virtual void SetHudContentVisible(bool visible) = 0;
    virtual void SetLockHudHidden(bool locked) = 0;
    // The joystick among the display's children, inactive ones included.
    virtual std::shared_ptr<IJoystick> GetJoystick() = 0;
    virtual void SetTimerText(const std::string& text) = 0;
    virtual void SetWaveText(const std::string& localizedWavesText, int32_t currentWave, int32_t totalWaves) = 0;
    virtual void SetBossHealthProgressBar(float currentHealth, float maxHealth) = 0;
    virtual platform::Task<> ShowBossFightTextAnimation(platform::CancellationToken cancellationToken,
                                                        const std::string& bossName) = 0;
    virtual platform::Task<> HideBossFightTextAnimation(platform::CancellationToken cancellationToken) = 0;
    virtual platform::Task<> ShowDeathScreenAnimation(platform::CancellationToken cancellationToken) = 0;
    virtual void HideDeathScreen() = 0;
    // May be absent.
    virtual std::shared_ptr<IGlomitesProgressBar> GetWaveProgressBar() = 0;
    virtual platform::ObjectRef<PlayerCollectingView> GetPlayerCollectingView() = 0;
};

// The enemy introduction overlay.
class IQuorvexEnemyIntroScreen {
public:
    virtual ~IQuorvexEnemyIntroScreen() = default;
    virtual void SetEnemyIntro(const std::string& enemyName, const std::string& enemyDescription, EnemyType enemyType,
                               ElementType elementType, platform::ObjectRef<platform::Sprite> enemyPicture,
                               const std::string& introEnemyTypeText) = 0;
};

}  // namespace quorvex

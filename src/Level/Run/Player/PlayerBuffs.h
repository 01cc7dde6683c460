#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "platform/core/Subscription.h"
#include "platform/messaging/ISubscriber.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

#include "Data/Chapter/ChapterConfiguration.h"
#include "Data/Chapter/PickupItemsConfiguration.h"
#include "Level/Interfaces/IGameplayFreezeService.h"
#include "Level/Interfaces/IPlayerCameraSystem.h"
#include "Level/Interfaces/IPlayerStatsSystem.h"
#include "Level/Run/Player/PlayerRun.h"
#include "Messages/Level/Collecting.h"
#include "Messages/Level/Powerups.h"

namespace quorvex {

class PlayerVitality;

// The timed effects of the pickups the player collects (armor, freeze, speed, invincibility,
// attack) by the level's chapter settings, and the health bar after a health pickup or power-up.
class PlayerBuffs {
public:
    struct Dependencies {
        std::shared_ptr<IPlayerStatsSystem> playerStatsSystem;
        std::shared_ptr<IPlayerCameraSystem> playerCameraSystem;
        std::shared_ptr<platform::ISubscriber<PowerupChosenMessage>> powerupChosenSubscriber;
        std::shared_ptr<platform::ISubscriber<GenericComponentCollectedMessage>> genericComponentCollectedSubscriber;
        std::shared_ptr<const ChapterConfiguration> chapterConfiguration;
        std::shared_ptr<IGameplayFreezeService> gameplayFreezeService;
        // Its full-screen freeze effect is the one read.
        std::shared_ptr<const PickupItemsConfiguration> pickupItemsConfiguration;
    };

    // Listens from here on; armor and invincibility go to the player's vitality.
    PlayerBuffs(Dependencies dependencies, const PlayerRun& run, PlayerVitality& vitality,
                std::shared_ptr<platform::CancellationTokenSource> systemCts);

    void OnGenericComponentCollectedMessage(const GenericComponentCollectedMessage& message);
    void OnPowerupChosenMessage(const PowerupChosenMessage& message);
    float GetArmorDurationForCurrentChapter() const;
    float GetFreezeDurationForCurrentChapter() const;
    float GetInvincibilityDurationForCurrentChapter() const;
    // (multiplier, seconds)
    std::pair<float, float> GetAttackBuffForCurrentChapter() const;
    std::pair<float, float> GetSpeedBuffForCurrentChapter() const;
    platform::Task<> ApplyAttackBuffForDuration(float multiplier, float seconds,
                                                platform::CancellationToken cancellationToken);
    platform::Task<> ApplySpeedBuff(float multiplier, float seconds, platform::CancellationToken cancellationToken);
    platform::Task<> DestroyFreezeParticleAfterDuration(platform::ObjectRef<platform::GameObject> effect, float seconds,
                                                        platform::CancellationToken cancellationToken);
    const std::vector<platform::ObjectRef<platform::GameObject>>& GetActiveFreezeParticles() const {
        return _activeFreezeParticles;
    }

    void StopListening();
    void DestroyFreezeParticles();

private:
    // The level's chapter pickup settings, or none for a negative or unknown chapter.
    const ChapterPickupDropChestConfiguration* CurrentChapterPickups() const;
    void ForgetBuff(platform::Task<> task, const char* context);

    Dependencies _deps;
    const PlayerRun& _run;
    PlayerVitality& _vitality;
    std::shared_ptr<platform::CancellationTokenSource> _systemCts;
    std::vector<platform::ObjectRef<platform::GameObject>> _activeFreezeParticles;
    platform::Subscription _powerupChosenSubscription;
    platform::Subscription _genericComponentCollectedSubscription;
};

}  // namespace quorvex

/*
 * Reacts to pickup and power-up messages by looking up the current chapter's strength and duration
 * and starting effects that end by themselves. A pickup message passes through one switch, which
 * reads the settings, skips values that would have no effect and launches tasks without waiting
 * for them. Those tasks share the token of the system's cancellation source. Missing chapter
 * settings come back as zero durations, so the timed effects then simply don't start. Freeze
 * effects are also kept in a list so that they can be removed early.
 */
#include "Level/Run/Player/PlayerBuffs.h"

#include <algorithm>

#include "platform/tasks/Waits.h"

#include "Constants/ForgetContexts.h"
#include "Level/Run/Player/PlayerVitality.h"
#include "Level/Scene/PlayerController.h"
#include "Level/Scene/PlayerView.h"
#include "Utils/TaskExtensions.h"

namespace quorvex {

// Both subscribers are optional; without one, its messages are not heard. The handlers capture
// this, so the object must stay at its address while subscribed, and the run and vitality are held
// by reference and must outlive it.
PlayerBuffs::PlayerBuffs(Dependencies dependencies, const PlayerRun& run, PlayerVitality& vitality,
                         std::shared_ptr<platform::CancellationTokenSource> systemCts)
    : _deps(std::move(dependencies)), _run(run), _vitality(vitality), _systemCts(std::move(systemCts)) {
    if (_deps.powerupChosenSubscriber) {
        _powerupChosenSubscription = _deps.powerupChosenSubscriber->Subscribe(
            [this](const PowerupChosenMessage& message) { OnPowerupChosenMessage(message); });
    }
    if (_deps.genericComponentCollectedSubscriber) {
        _genericComponentCollectedSubscription = _deps.genericComponentCollectedSubscriber->Subscribe(
            [this](const GenericComponentCollectedMessage& message) { OnGenericComponentCollectedMessage(message); });
    }
}

// Replaces both subscriptions with empty ones so that no new effects start from messages. Effects
// already under way are not touched; they depend on the cancellation token.
void PlayerBuffs::StopListening() {
    _powerupChosenSubscription = {};
    _genericComponentCollectedSubscription = {};
}

// Removes the visuals at once but leaves the freeze itself in place; Unfreeze is called from the
// timed task. An effect may already be gone, hence the check before Destroy.
void PlayerBuffs::DestroyFreezeParticles() {
    for (auto& effect : _activeFreezeParticles) {
        if (auto* live = effect.Get()) platform::Object::Destroy(live);
    }
    _activeFreezeParticles.clear();
}

void PlayerBuffs::OnGenericComponentCollectedMessage(const GenericComponentCollectedMessage& message) {
    // Taken once per message, so the effect and its particle below stop on the same cancellation.
    auto token = _systemCts->Token();
    auto* view = _run.playerView.Get();
    switch (message.bakedDropType) {
        case BakedDropType::Armor: {
            float seconds = GetArmorDurationForCurrentChapter();
            // Zero stands for missing settings as well as for a pickup switched off in the
            // configuration.
            if (seconds <= 0.0f) return;
            // The damage reduction and its particle are two separate tasks with the same duration,
            // so the reduction still applies when the player has no live view.
            ForgetBuff(_vitality.ApplyArmorDamageReductionForDuration(seconds, token), ForgetContexts::PlayerSystem7);
            if (view) ForgetBuff(view->PlayArmorBuffParticle(seconds, token), ForgetContexts::PlayerSystem7);
            return;
        }
        case BakedDropType::Health:
            // The collecting system has added the health already.
            if (view) {
                view->UpdateHealthBar(_vitality.CurrentHealth(), _vitality.GetMaxHealth());
                view->PlayHealthPickupParticle();
            }
            return;
        case BakedDropType::Freeze: {
            float seconds = GetFreezeDurationForCurrentChapter();
            if (seconds <= 0.0f) return;
            // The game is frozen before the visual is created, so a missing prefab or camera costs
            // only the picture and not the freeze.
            if (_deps.gameplayFreezeService) _deps.gameplayFreezeService->Freeze();
            platform::ObjectRef<platform::GameObject> effect;
            auto camera = _deps.playerCameraSystem ? _deps.playerCameraSystem->GetCamera() : nullptr;
            auto* prefab =
                _deps.pickupItemsConfiguration ? _deps.pickupItemsConfiguration->freezeParticlePrefab.Get() : nullptr;
            if (prefab && camera) {
                // Attached to the camera's parent and not to the camera, so it becomes a sibling
                // of the camera in the scene.
                effect = platform::Instantiate(prefab, camera->transform()->parent());
                _activeFreezeParticles.push_back(effect);
            }
            // Started even when effect is empty, because this task is also what lifts the freeze.
            ForgetBuff(DestroyFreezeParticleAfterDuration(effect, seconds, token), ForgetContexts::PlayerSystem7);
            return;
        }
        case BakedDropType::Speed: {
            auto [multiplier, seconds] = GetSpeedBuffForCurrentChapter();
            // The boost needs both values, while the particle below depends on the duration alone:
            // a multiplier of 0 with 5 seconds shows the particle and leaves the speed as it is.
            if (multiplier > 0.0f && seconds > 0.0f) {
                ForgetBuff(ApplySpeedBuff(multiplier, seconds, token), ForgetContexts::PlayerSystem8);
            }
            if (view && seconds > 0.0f) ForgetBuff(view->PlaySpeedBuffParticle(seconds, token), ForgetContexts::PlayerSystem8);
            return;
        }
        case BakedDropType::Invincibility: {
            float seconds = GetInvincibilityDurationForCurrentChapter();
            if (seconds <= 0.0f) return;
            ForgetBuff(_vitality.ApplyInvincibilityForDuration(seconds, true, true, token), ForgetContexts::PlayerSystem7);
            if (view) ForgetBuff(view->PlayInvincibilityBuffParticle(seconds, token), ForgetContexts::PlayerSystem7);
            return;
        }
        case BakedDropType::Attack: {
            auto [multiplier, seconds] = GetAttackBuffForCurrentChapter();
            // An attack multiplier has to be above 1 to count: 1.5 for 10 seconds starts the buff,
            // 1.0 for 10 seconds does nothing, not even the particle.
            if (multiplier <= 1.0f || seconds <= 0.0f) return;
            ForgetBuff(ApplyAttackBuffForDuration(multiplier, seconds, token), ForgetContexts::PlayerSystem7);
            if (view) ForgetBuff(view->PlayAttackBuffParticle(seconds, token), ForgetContexts::PlayerSystem7);
            return;
        }
        // Other drop types have no effect on the player here.
        default:
            return;
    }
}

void PlayerBuffs::OnPowerupChosenMessage(const PowerupChosenMessage& message) {
    // These two power-ups are the ones that redraw the bar; the others leave it alone.
    if (message.powerupId != PowerupId::Health && message.powerupId != PowerupId::MaxHealth) return;
    if (auto* view = _run.playerView.Get()) view->UpdateHealthBar(_vitality.CurrentHealth(), _vitality.GetMaxHealth());
}

const ChapterPickupDropChestConfiguration* PlayerBuffs::CurrentChapterPickups() const {
    const auto& level = _run.levelState ? _run.levelState->levelRelatedData : nullptr;
    // A negative chapter is turned away before the index is converted to an id for the lookup.
    if (!level || level->currentChapter < 0 || !_deps.chapterConfiguration) return nullptr;
    const auto& chapters = *_deps.chapterConfiguration;
    level::ChapterData chapter;
    if (!chapters.chapters.TryGetValue(chapters.GetChapterIdFromZeroBasedIndex(level->currentChapter), chapter)) {
        return nullptr;
    }
    return chapter.chapterPickupDropChestConfiguration.Get();
}

float PlayerBuffs::GetArmorDurationForCurrentChapter() const {
    const auto* pickups = CurrentChapterPickups();
    return pickups ? pickups->armorDurationSeconds : 0.0f;
}

float PlayerBuffs::GetFreezeDurationForCurrentChapter() const {
    const auto* pickups = CurrentChapterPickups();
    return pickups ? pickups->freezeDurationSeconds : 0.0f;
}

float PlayerBuffs::GetInvincibilityDurationForCurrentChapter() const {
    const auto* pickups = CurrentChapterPickups();
    return pickups ? pickups->invincibilityDurationSeconds : 0.0f;
}

std::pair<float, float> PlayerBuffs::GetAttackBuffForCurrentChapter() const {
    const auto* pickups = CurrentChapterPickups();
    // The fallback is neutral, an unchanged multiplier for no time, and the handler's guard
    // rejects it.
    return pickups ? std::pair{pickups->attackMultiplier, pickups->attackDurationSeconds} : std::pair{1.0f, 0.0f};
}

std::pair<float, float> PlayerBuffs::GetSpeedBuffForCurrentChapter() const {
    const auto* pickups = CurrentChapterPickups();
    // The fallback multiplier is 0 and not 1; the guards treat 0 as no boost, so it never reaches
    // the controller.
    return pickups ? std::pair{pickups->speedMultiplier, pickups->speedDurationSeconds} : std::pair{0.0f, 0.0f};
}

platform::Task<> PlayerBuffs::ApplyAttackBuffForDuration(float multiplier, float seconds,
                                                          platform::CancellationToken cancellationToken) {
    // Repeats the handler's check because this method is public and can be called directly.
    if (multiplier <= 1.0f || seconds <= 0.0f) co_return;
    // This copy keeps the stats system alive across the wait, and the last step then needs nothing
    // from this object.
    auto stats = _deps.playerStatsSystem;
    stats->SetDamageMultiplier(multiplier);
    co_await platform::Delay(seconds, cancellationToken);
    stats->SetDamageMultiplier(1.0f);
}

platform::Task<> PlayerBuffs::ApplySpeedBuff(float multiplier, float seconds, platform::CancellationToken cancellationToken) {
    if (multiplier <= 0.0f || seconds <= 0.0f) co_return;
    if (auto* controller = _run.playerController.Get()) controller->SetSpeedMultiplier(multiplier);
    co_await platform::Delay(seconds, cancellationToken);
    // Looked up afresh because the player may have been destroyed during the wait; a pointer kept
    // from before could dangle.
    if (auto* controller = _run.playerController.Get()) controller->SetSpeedMultiplier(1.0f);
}

// The effect is taken by value so that the coroutine has its own reference after the caller's
// local is gone.
platform::Task<> PlayerBuffs::DestroyFreezeParticleAfterDuration(platform::ObjectRef<platform::GameObject> effect,
                                                                  float seconds,
                                                                  platform::CancellationToken cancellationToken) {
    co_await platform::Delay(seconds, cancellationToken);
    if (auto* live = effect.Get()) {
        // Taken off the list first, so DestroyFreezeParticles no longer meets an effect that has
        // ended by itself.
        std::erase(_activeFreezeParticles, effect);
        platform::Object::Destroy(live);
    }
    // Outside the check above, so the game resumes even if no effect was created or it was removed
    // early.
    if (_deps.gameplayFreezeService) _deps.gameplayFreezeService->Unfreeze();
}

void PlayerBuffs::ForgetBuff(platform::Task<> task, const char* context) {
    TaskExtensions::ForgetQuietly(std::move(task), context);
}

}  // namespace quorvex

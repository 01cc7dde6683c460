/*
 * Test doubles for the services that power-up code calls. Some answer from public fields that a
 * test sets beforehand, such as attack, bossFight and draws, and others record calls for the test
 * to inspect afterwards, such as loot, played and detached. Members with no role in these tests do
 * nothing or return a fixed value. Nothing is reset automatically, so recorded calls and queued
 * draws last as long as the object.
 */
#pragma once

#include <cmath>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/messaging/IRequestHandler.h"
#include "platform/scene/GameObject.h"
#include "platform/tasks/Waits.h"

#include "Game/LevelContracts/IPlayerDropSystem.h"
#include "Game/LevelContracts/IPlayerStatsSystem.h"
#include "Game/LevelContracts/ITimerSystem.h"
#include "Game/Powerups/IActivePowerupComponent.h"
#include "Messages/Audio/Sound.h"
#include "Messages/UI/ParentOverrider.h"
#include "Utils/IRandomSource.h"

namespace quorvex::powerupfakes {

// The stats' power-up formula over a settable attack, critical chance and cooldown reduction.
class FakePlayerStats : public IPlayerStatsSystem {
public:
    platform::Subscription SubscribeOnPlayerHealthChanged(PlayerHealthChanged) override { return {}; }
    void Inject(std::shared_ptr<LevelState>) override {}
    void SetPlayerHealth(bool) override {}
    // A fixed value no matter which stat is asked for; the settable fields below do not feed it.
    float GetStat(PlayerStats) override { return -1; }
    void IncrementStat(PlayerStats, float) override {}
    void DealDamageToPlayer(float) override {}
    // Critical adds points to the base chance, while Attack takes a percentage of the attack
    // value. Both round up: with attack 10, a percentage of 25 gives 2.5 and returns 3. Every
    // other id returns 0.
    int32_t CalculateActivePowerupStat(PowerupId powerupId, float percentage) override {
        if (powerupId == PowerupId::Critical) return static_cast<int32_t>(std::ceil(criticalChance + percentage));
        if (powerupId == PowerupId::Attack) return static_cast<int32_t>(std::ceil(percentage / 100 * attack));
        return 0;
    }
    float GetPlayerCdrPercentage() override { return cdrPercentage; }
    float GetPlayerHpRestore() override { return 0; }
    void TriggerHealthChanged(float, float) override {}
    void ApplySpeedModifier(float) override {}
    void RemoveSpeedModifier() override {}
    void SetDamageMultiplier(float) override {}

    float attack = 10;
    float criticalChance = 0;
    // Read at each call, so a test can change it while an effect is running.
    float cdrPercentage = 0;
};

class FakeTimer : public ITimerSystem {
public:
    void Inject(std::shared_ptr<IQuorvexHudScreen>) override {}
    int64_t GetCurrentTime() override { return 0; }
    int32_t GetCurrentTimeInSeconds() override { return 0; }
    std::string GetTimerText() override { return {}; }
    std::string FormatSecondsToTimerText(int32_t) override { return {}; }
    void AddTimerValueDifference(int64_t, bool) override {}
    void SetTimerToSelectedValue(int32_t) override {}
    // The one timer answer a test can steer; the time queries stay at zero.
    bool IsBossScreenActive() override { return bossFight; }
    // Contains no wait, so the task finishes as soon as it runs and ignores its cancellation
    // token.
    platform::Task<> PlayTimer(platform::CancellationToken) override { co_return; }
    void StartTimer(int32_t, platform::CancellationToken) override {}
    void StopTimer() override {}
    int32_t RoundToMinuteFromCurrentTime() override { return 0; }
    void Dispose() override {}

    bool bossFight = false;
};

class FakeDrops : public IPlayerDropSystem {
public:
    void Initialize() override {}
    // Records the request and returns a null reference, so the caller gets no object to work with.
    // The lucky chest calls below leave no record.
    platform::ObjectRef<platform::GameObject> SpawnLoot(const std::string& itemName, platform::Vector2 position,
                                                        bool isChestReplacement) override {
        loot.push_back({itemName, position, isChestReplacement});
        return nullptr;
    }
    void SpawnLuckyChest(platform::Vector2, int32_t) override {}
    void RemoveCurrentDrop(platform::ObjectRef<BakedDropComponent>) override {}
    std::vector<platform::ObjectRef<BakedDropComponent>> GetCurrentDrops() override { return {}; }
    void SpawnLuckyChest() override {}

    struct Loot {
        std::string name;
        platform::Vector2 position;
        bool isChestReplacement;
    };
    std::vector<Loot> loot;
};

class FakeSounds : public PowerupPlaySoundHandler {
public:
    PlaySoundResponse Invoke(const PlaySoundRequest& request) override {
        // Keeps ids in call order with repeats, so a test can count how often a sound was asked
        // for.
        played.push_back(request.id);
        return {};
    }
    std::vector<std::string> played;
};

// Moves the object to a root of the scene keeping its world position, and back.
class FakeOverrider : public ParentOverriderHandler, public ReparentOverriderHandler {
public:
    ParentOverriderResponse Invoke(const ParentOverriderRequest& request) override {
        // Counted before the null check, so a request whose object is already gone still shows up
        // in the count.
        ++detached;
        if (auto* moved = request.objectTransform.Get()) moved->SetParent(nullptr, true);
        return {};
    }
    ReparentOverriderResponse Invoke(const ReparentOverriderRequest& request) override {
        ++reattached;
        // An old parent that no longer exists gives null here, which leaves the object at the root
        // of the scene.
        if (auto* moved = request.objectTransform.Get()) moved->SetParent(request.oldParent.Get(), true);
        return {};
    }
    int detached = 0;
    int reattached = 0;
};

// Hands out the queued draws, then 0.5.
class QueuedRandom : public IRandomSource {
public:
    int32_t seed() const override { return 0; }
    uint32_t callCounter() const override { return 0; }
    float NextFloat() override {
        // An empty queue is not an error: a test queues just the draws it cares about, and the
        // rest fall in the middle of the range.
        if (draws.empty()) return 0.5f;
        const float next = draws.front();
        draws.pop_front();
        return next;
    }
    // Uses up one queued draw. With a range of 2 to 6, a draw of 0.25 gives 3, and an empty queue
    // gives 4.
    float NextFloat(float min, float max) override { return min + (max - min) * NextFloat(); }
    int32_t NextInt() override { return 0; }
    // Integer draws take the lower bound and leave the queue untouched, so they cannot shift the
    // order of the float draws.
    int32_t NextInt(int32_t min, int32_t) override { return min; }
    std::shared_ptr<IRandomSource> Clone() const override { return nullptr; }

    // Values are handed out as queued with no range check, so a draw above 1 would land beyond the
    // maximum of a ranged call.
    std::deque<float> draws;
};

}  // namespace quorvex::powerupfakes

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/physics/BoxCollider2D.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/LayerMask.h"
#include "platform/tasks/Task.h"

#include "../Run/Player/PlayerFakes.h"
#include "Level/Enemies/EnemyBehaviourBase.h"
#include "Level/Weapons/IBulletCounterDisplay.h"
#include "Level/Weapons/WeaponComponentBase.h"
#include "Messages/Audio/Sound.h"
#include "support/FakeRandomSource.h"
#include "support/FakeSoundHandlers.h"

namespace weapons_test {

using namespace quorvex;

struct Damage {
    int32_t amount;
    bool critical;
    bool electrical;
    // Compares all three members, so tests can match a whole list of hits at once.
    bool operator==(const Damage&) const = default;
};

// An enemy that records the weapons' calls and loses the damage it is dealt.
class RecordingEnemy : public EnemyBehaviourBase {
public:
    // Direct hits in the order they were dealt; damage over time is kept apart in the next list.
    std::vector<Damage> damage;
    std::vector<int32_t> damageOverTime;
    int slowdowns = 0;
    int slowdownsUndone = 0;
    int pushBacks = 0;

    // Sets the health directly, without recording any damage.
    void SetHealth(float health) { _calculatedEnemyHealth = health; }
    void DealEnemyDamage(int32_t amount, bool critical, bool electrical, platform::CancellationToken) override {
        damage.push_back({amount, critical, electrical});
        // Takes off the amount as given: a critical flag is recorded but does not multiply it.
        // From 1000, a hit of 30 leaves 970, and the health may fall below zero.
        _calculatedEnemyHealth -= static_cast<float>(amount);
    }
    platform::Task<> DealDamageOverTime(int32_t amount, float, float, bool, platform::CancellationToken) override {
        // Records only the amount of the call. No ticks follow and the health stays as it is.
        damageOverTime.push_back(amount);
        return {};
    }
    // Counted without changing the speed; the strength and preset passed in are not kept.
    platform::Task<> DoEnemySlowdown(float, platform::CancellationToken, SlowdownData) override {
        ++slowdowns;
        return {};
    }
    platform::Task<> UndoEnemySlowdown(platform::CancellationToken, SlowdownData) override {
        ++slowdownsUndone;
        return {};
    }
    platform::Task<> DoEnemyPushBack(platform::AnimationCurve, float, float, platform::Vector3,
                                     platform::CancellationToken) override {
        ++pushBacks;
        return {};
    }
};

inline RecordingEnemy* MakeEnemy(const std::string& name, platform::Vector3 at, float health = 1000,
                                 bool collider = true) {
    auto* object = platform::GameObject::Create(name);
    // Puts the enemy on the layer of that name, for physics queries that filter by layer.
    object->SetLayer(platform::LayerMask::NameToLayer("Enemies"));
    object->transform()->SetPosition(at);
    // Without a collider the enemy exists in the scene but cannot be touched by physics.
    if (collider) object->AddComponent<platform::BoxCollider2D>()->size = {0.5f, 0.5f};
    auto* enemy = object->AddComponent<RecordingEnemy>();
    enemy->SetHealth(health);
    return enemy;
}

// The flag holds just the latest state, while the texts keep the full history in order.
struct FakeCounter : IBulletCounterDisplay {
    bool shown = false;
    std::vector<std::string> texts;
    void EnableBulletCounterText() override { shown = true; }
    void DisableBulletCounterText() override { shown = false; }
    void SetBulletCounterText(const std::string& text) override { texts.push_back(text); }
};

// Keeps the action of each request, in order, and answers with a default response.
struct CountingShakes : CameraShakeHandler {
    std::vector<CameraShakeData::ActionsUsingCameraShake> actions;
    CameraShakeServiceActivateResponse Invoke(const CameraShakeServiceActivateRequest& request) override {
        actions.push_back(request.action);
        return {};
    }
};

}  // namespace weapons_test

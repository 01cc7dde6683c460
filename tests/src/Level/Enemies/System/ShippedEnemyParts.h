#pragma once

#include <string>
#include <vector>

#include "platform/assets/ContentAssets.h"
#include "platform/log/Log.h"
#include "platform/physics/Body2D.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Collision.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/LayerMask.h"

#include "Level/Enemies/EnemyBehaviourBase.h"
#include "Level/Scene/PlayerController.h"

namespace enemysys_test {

// Lines of error, assertion and exception level written while it lives.
struct ErrorLines {
    std::vector<std::string> lines;
    int sink = platform::Log::AddSink([this](const std::string& condition, const std::string&, platform::LogType type) {
        if (type == platform::LogType::Error || type == platform::LogType::Assert || type == platform::LogType::Exception)
            lines.push_back(condition);
    });
    ~ErrorLines() { platform::Log::RemoveSink(sink); }
};

// The player of the shipped prefab as far as contacts go: its body, its collider on "Player" and
// its controller, whose collision event the player system takes as a hit by the attacker's attack.
struct ContactPlayer {
    std::vector<std::string> hitters;
    float damage = 0.0f;
    platform::Subscription subscription;

    explicit ContactPlayer(platform::GameObject* player) {
        // The layer table is read with the first content load; this may come before any.
        platform::ContentAssets::Current().LoadLayerNames();
        player->SetLayer(platform::LayerMask::NameToLayer("Player"));
        player->AddComponent<platform::Body2D>()->freezeRotation = true;
        player->AddComponent<platform::BoxCollider2D>()->size = {0.3f, 0.4f};
        subscription = player->AddComponent<PlayerController>()->OnPlayerCollisionEnter.Subscribe(
            [this](const platform::Collision& collision) {
                auto* attacker = collision.gameObject ? collision.gameObject->GetComponent<EnemyBehaviourBase>() : nullptr;
                if (!attacker) return;
                hitters.push_back(attacker->GetEnemyId());
                damage += attacker->GetEnemyAtk();
            });
    }
};

}  // namespace enemysys_test

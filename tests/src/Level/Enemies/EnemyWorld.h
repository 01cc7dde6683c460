/*
 * Gives enemy tests a small level that they step by hand: a runtime, a player, shared
 * configuration and enemies whose callbacks record what they were told. Regular builds an enemy
 * from its components, gives it health and speed, and then passes it to Initialize, which connects
 * it to the recorder in calls. Tests advance time through the stepping helpers, which share one
 * frame length, and then read the recorder or the enemy itself. The callbacks hold plain pointers
 * into the world, so the world must outlive any enemy that is still being stepped.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/compat/Random.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/Material.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/animation/PlayableDirector.h"
#include "platform/render/animation/TimelineAsset.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/LayerMask.h"
#include "platform/scene/Transform.h"

#include "Level/Enemies/Behaviours/EnemyBehaviourRegular.h"
#include "Level/Enemies/EnemyBehaviourBase.h"
#include "Level/Enemies/EnemyConfiguration.h"
#include "Level/Enemies/SlowDownConfiguration.h"
#include "Level/Run/GameplayFreezeService.h"

namespace enemy_test {

using namespace quorvex;
using platform::Vector3;

// What the fake enemy system heard.
struct Calls {
    std::vector<std::string> sounds;
    std::vector<std::string> texts;
    // Engine time of each damage number.
    std::vector<float> textTimes;
    std::vector<int32_t> removals;
    int loots = 0;
};

// A stepped level with a player, the gameplay clock and fake enemy-system callbacks.
struct EnemyWorld {
    static constexpr double Dt = 1.0 / 60.0;

    // Declared first, so it is built before the other members and destroyed after them.
    platform::Runtime runtime;
    GameplayFreezeService freeze;
    Calls calls;
    platform::GameObject* player = nullptr;
    // One instance serves all enemies of this world, so a test that changes it changes it for each
    // of them.
    std::shared_ptr<SlowDownConfiguration> slowDown = std::make_shared<SlowDownConfiguration>();
    std::shared_ptr<EnemyConfiguration> configuration = std::make_shared<EnemyConfiguration>();
    std::shared_ptr<platform::TimelineAsset> attack = std::make_shared<platform::TimelineAsset>("attack", 0.5);
    // Holds one material per enemy made by Regular, so a value set on one enemy's material does
    // not show on another's.
    std::vector<std::shared_ptr<platform::Material>> materials;
    // Its token goes to each enemy in Initialize, so one cancel reaches them together.
    platform::CancellationTokenSource systemCts;

    EnemyWorld() {
        // A fixed seed makes random draws repeat from run to run.
        platform::Random::InitState(7);
        player = platform::GameObject::Create("Player");
        player->transform()->SetPosition({10, 0, 0});
    }

    // Captures the addresses of the recorder and the player, so the world must not be moved or
    // copied once an enemy is initialised.
    void Initialize(EnemyBehaviourBase* enemy) {
        Calls* c = &calls;
        platform::GameObject* p = player;
        enemy->Initialize([p] { return platform::ObjectRef<platform::Transform>(p->transform()); },
                          [c](int32_t index) { c->removals.push_back(index); },
                          [c](EnemyBehaviourBase*) { ++c->loots; }, [](EnemyBehaviourBase*) {},
                          [c](Vector3, const std::string& text, bool) {
                              c->texts.push_back(text);
                              // Pushed together with the text, so the same index in both lists
                              // belongs to the same damage number.
                              c->textTimes.push_back(platform::Runtime::Current().time());
                              return platform::ObjectRef<platform::GameObject>();
                          },
                          [c](const std::string& id, float, platform::CancellationToken) { c->sounds.push_back(id); },
                          [](const std::string&) {}, nullptr, platform::ObjectRef<SlowDownConfiguration>(slowDown),
                          nullptr, nullptr, platform::ObjectRef<EnemyConfiguration>(configuration), systemCts.Token(),
                          &freeze);
    }

    // A regular-family enemy with renderer, material, collider, timeline player and walk animation.
    template <typename T = EnemyBehaviourRegular>
    T* Regular(Vector3 at, float health = 100, float speed = 1, bool collider = true) {
        auto* object = platform::GameObject::Create("Enemy");
        object->SetLayer(platform::LayerMask::NameToLayer("Enemies"));
        object->transform()->SetPosition(at);
        auto* renderer = object->AddComponent<platform::SpriteRenderer>();
        materials.push_back(std::make_shared<platform::Material>("enemy"));
        renderer->SetMaterial(materials.back());
        auto* walk = object->AddComponent<SpriteAnimation>();
        walk->spriteRenderer = renderer;
        // The clips differ only in name; the names match the four elements that get an attack
        // below.
        for (const char* name : {"Plant", "Electricity", "Acid", "Fire"}) {
            SpriteAnimationData data;
            data.name = name;
            data.endFrame = 3;
            data.loops = -1;
            walk->animations.push_back(data);
        }
        auto* director = object->AddComponent<platform::PlayableDirector>();
        auto* enemy = object->AddComponent<T>();
        // The references are filled by hand, and before Initialize runs at the end, so that it
        // finds the enemy complete.
        enemy->_spriteRenderer = renderer;
        enemy->_spriteAnimationComponent = walk;
        enemy->_playableDirector = director;
        enemy->_enemyHitShaderCurve = platform::AnimationCurve{{0.0f, 1.0f, 0.0f, 0.0f}, {1.0f, 0.5f, 0.0f, 0.0f}};
        enemy->_hitShaderCurveDuration = 0.2f;
        for (ElementType element : {ElementType::Plant, ElementType::Electricity, ElementType::Acid, ElementType::Fire})
            enemy->_regularAnimationData.Set(element, RegularAnimationData{attack});
        // Without a collider the enemy's _boxCollider2D stays unset.
        if (collider) {
            auto* box = object->AddComponent<platform::BoxCollider2D>();
            box->size = {0.4f, 0.4f};
            box->isTrigger = true;
            enemy->_boxCollider2D = box;
        }
        enemy->SetEnemyData(10, health);
        enemy->SetEnemySpeed(speed);
        Initialize(enemy);
        return enemy;
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) runtime.Step(Dt);
    }
    // Steps until the enemy is in the state, at most maxFrames.
    bool RunUntilState(EnemyBehaviourRegular* enemy, EnemyBehaviourRegular::State state, int maxFrames) {
        return runtime.RunUntil([&] { return enemy->GetCurrentState() == state; }, maxFrames, Dt);
    }
    // For conditions other than a state; the frame limit keeps one that never comes true from
    // hanging the test.
    bool RunUntilPredicate(const std::function<bool()>& predicate, int maxFrames) {
        return runtime.RunUntil(predicate, maxFrames, Dt);
    }
    // Rounds to the nearest whole frame: 0.1 s gives 6 frames and 0.01 s gives 1, while 0.005 s
    // gives none. Plain truncation could lose a frame to floating-point error.
    void Seconds(double seconds) { Frames(static_cast<int>(seconds / Dt + 0.5)); }
    // Reads the slider from the enemy's own material, so the enemy needs a renderer with a
    // material, as Regular gives it.
    static float Flash(EnemyBehaviourBase* enemy) {
        return enemy->_spriteRenderer.Get()->material()->GetFloat("_DamageSlider");
    }
};

}  // namespace enemy_test

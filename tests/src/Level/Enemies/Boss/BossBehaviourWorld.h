/*
 * Builds a stepped level around one real EnemyBehaviourBoss and records what the boss asks of its
 * surroundings. Boss assembles the object, wires it through Initialize and Inject and returns it
 * unstarted; Start then runs a frame and launches the behaviour, and Frames, Seconds or RunUntil
 * move time on. The callbacks write into the shared BossCalls, which a test reads afterwards. They
 * hold raw pointers to that member and to the player, so the world must stay where it is while a
 * boss made by it is in use.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/compat/Random.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/animation/PlayableDirector.h"
#include "platform/render/animation/TimelineAsset.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/LayerMask.h"
#include "platform/scene/Transform.h"
#include "platform/tasks/Task.h"

#include "Level/Enemies/Boss/EnemyBehaviourBoss.h"
#include "Level/Enemies/Boss/EnemyBossConfiguration.h"
#include "Level/Enemies/EnemyConfiguration.h"
#include "Level/Enemies/SlowDownConfiguration.h"
#include "Level/Run/GameplayFreezeService.h"

namespace boss_behaviour_test {

using namespace quorvex;
using platform::Vector2;
using platform::Vector3;

// What the fake enemy system heard from the boss.
struct BossCalls {
    // Sound ids in the order they were requested, repeats included; the volume or other float
    // argument and the token are dropped.
    std::vector<std::string> sounds;
    // Current health first, then maximum health, one pair for each hit callback.
    std::vector<std::pair<float, int32_t>> hits;
    struct Spawn {
        int32_t count;
        InstantiatedEnemyData data;
        bool forced;
    };
    std::vector<Spawn> spawns;
    std::vector<int32_t> removals;
    int loots = 0;
    int introsFinished = 0;
};

// A stepped level with a player, the gameplay clock, an arena from (-5, 5) to (5, -5) and a boss
// whose timelines are real assets on a real timeline player.
struct BossBehaviourWorld {
    static constexpr double Dt = 1.0 / 60.0;

    // Declared first, so it is built before the other members and destroyed after them. Moving it
    // down would let tasks, subscriptions or assets outlive the runtime.
    platform::Runtime runtime;
    GameplayFreezeService freeze;
    BossCalls calls;
    platform::GameObject* player = nullptr;
    platform::GameObject* projectileRoot = nullptr;
    // The boss is handed ObjectRefs made from these pointers. The world holds the shared
    // ownership, and a test can change the tuning through them.
    std::shared_ptr<SlowDownConfiguration> slowDown = std::make_shared<SlowDownConfiguration>();
    std::shared_ptr<EnemyConfiguration> enemyConfiguration = std::make_shared<EnemyConfiguration>();
    std::shared_ptr<EnemyBossConfiguration> bossConfiguration = std::make_shared<EnemyBossConfiguration>();
    std::shared_ptr<platform::TimelineAsset> idle = std::make_shared<platform::TimelineAsset>("idle", 10.0);
    // The two short timelines, 0.5 s and 0.3 s, run out within a few dozen frames, while idle and
    // other last 10 s. The walk and ranged animations share other, so the asset alone does not
    // tell which of the two is playing.
    std::shared_ptr<platform::TimelineAsset> endAttack = std::make_shared<platform::TimelineAsset>("endAttack", 0.5);
    std::shared_ptr<platform::TimelineAsset> melee = std::make_shared<platform::TimelineAsset>("melee", 0.3);
    std::shared_ptr<platform::TimelineAsset> other = std::make_shared<platform::TimelineAsset>("other", 10.0);
    // One source feeds both Initialize and StartBossBehaviour, so cancelling it reaches the wiring
    // and the running behaviour together.
    platform::CancellationTokenSource systemCts;
    // Holds the task of the latest Start; starting a second boss replaces it.
    platform::Task<> started;
    std::vector<platform::Subscription> subscriptions;

    BossBehaviourWorld() {
        // A fixed seed makes the random choices repeat from run to run. It is set before an object
        // exists, so nothing draws from an unseeded generator.
        platform::Random::InitState(11);
        player = platform::GameObject::Create("Player");
        player->transform()->SetPosition({0, -4, 0});
        projectileRoot = platform::GameObject::Create("Projectiles");
    }

    static BossBorderData Arena() { return BossBorderData{5.0f, -5.0f, -5.0f, 5.0f}; }

    // Each group of four limits uses one value for its four sides, so a test built on it can't
    // depend on which side is which.
    static BossData Data(std::vector<BossBehaviourData> steps) {
        BossData data;
        data.limitsFromBorder = {0.5f, 0.5f, 0.5f, 0.5f};
        data.attackBoundsOffset = {1.0f, 1.0f, 1.0f, 1.0f};
        data.bossBehaviourStates = std::move(steps);
        return data;
    }

    // A boss at the given point, not started; health 100, speed 1.
    EnemyBehaviourBoss* Boss(Vector3 at, BossData data, float health = 100.0f) {
        auto* object = platform::GameObject::Create("Boss");
        object->SetLayer(platform::LayerMask::NameToLayer("Enemies"));
        object->transform()->SetPosition(at);
        auto* renderer = object->AddComponent<platform::SpriteRenderer>();
        auto* director = object->AddComponent<platform::PlayableDirector>();
        auto* box = object->AddComponent<platform::BoxCollider2D>();
        box->size = {1.0f, 1.0f};
        // The effect emits for 0.5 s without looping, and its particles live 0.2 s, so a death is
        // over after about 0.7 s. It is stopped and cleared here so that it does not already play
        // on a living boss.
        auto* death = platform::GameObject::Create("Death")->AddComponent<platform::ParticleSystem>();
        death->transform()->SetParent(object->transform(), false);
        death->main.duration = 0.5f;
        death->main.loop = false;
        death->main.startLifetime = 0.2f;
        death->Stop(true, platform::ParticleStopBehavior::StopEmittingAndClear);
        auto* boss = object->AddComponent<EnemyBehaviourBoss>();
        boss->_spriteRenderer = renderer;
        boss->_playableDirector = director;
        boss->_boxCollider2D = box;
        boss->_deathParticleSystem = death;
        BossAnimationData animations;
        animations.idleAnimation = idle;
        animations.endAttackAnimation = endAttack;
        animations.meleeAttackAnimation = melee;
        animations.walkAnimation = other;
        animations.rangedAttackAnimation = other;
        // Only the Plant entry is filled. A test that gives the boss another element has to add
        // animations for it first.
        boss->_bossAnimationData.Set(ElementType::Plant, animations);
        boss->SetEnemyData(10, health);
        boss->SetEnemySpeed(1);
        Initialize(boss);
        boss->InjectBorderData(Arena());
        // The target height is the height it already stands at, so the arrival has no vertical
        // distance to cover.
        boss->SetYTargetSpawn(at.y);
        boss->Inject(std::move(data), projectileRoot->transform(),
                     platform::ObjectRef<EnemyBossConfiguration>(bossConfiguration));
        BossCalls* c = &calls;
        boss->OnBossGetHit = [c](float health, int32_t maxHealth) { c->hits.emplace_back(health, maxHealth); };
        subscriptions.push_back(boss->OnIntroFinished.Subscribe([c](EnemyBehaviourBoss*) { ++c->introsFinished; }));
        return boss;
    }

    // Takes the base class, so enemies other than the boss can be wired to the same records.
    // Callbacks a test does not watch do nothing, and the one that returns a game object gives
    // back an empty reference.
    void Initialize(EnemyBehaviourBase* enemy) {
        BossCalls* c = &calls;
        platform::GameObject* p = player;
        enemy->Initialize(
            [p] { return platform::ObjectRef<platform::Transform>(p->transform()); },
            [c](int32_t index) { c->removals.push_back(index); }, [c](EnemyBehaviourBase*) { ++c->loots; },
            [](EnemyBehaviourBase*) {},
            [](Vector3, const std::string&, bool) { return platform::ObjectRef<platform::GameObject>(); },
            [c](const std::string& id, float, platform::CancellationToken) { c->sounds.push_back(id); },
            [](const std::string&) {}, nullptr, platform::ObjectRef<SlowDownConfiguration>(slowDown),
            [c](int32_t count, InstantiatedEnemyData data, bool forced) -> platform::Task<> {
                // The request is only noted and no enemy appears. The returned task is already
                // complete, so a boss that awaits the spawn is not held up by it.
                c->spawns.push_back({count, std::move(data), forced});
                return platform::Task<>::Completed();
            },
            nullptr, platform::ObjectRef<EnemyConfiguration>(enemyConfiguration), systemCts.Token(), &freeze);
    }

    // After one frame, so that the boss has sampled the player.
    void Start(EnemyBehaviourBoss* boss) {
        Frames(1);
        started = boss->StartBossBehaviour(systemCts.Token());
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) runtime.Step(Dt);
    }
    // Adding 0.5 rounds to the nearest frame. Without it 0.3 s could come out as 17.999 frames and
    // be cut to 17 instead of 18.
    void Seconds(double seconds) { Frames(static_cast<int>(seconds / Dt + 0.5)); }
    // The frame limit ends the wait when the condition never comes true, so a broken boss fails a
    // test instead of hanging it.
    bool RunUntil(const std::function<bool()>& predicate, int maxFrames) {
        return runtime.RunUntil(predicate, maxFrames, Dt);
    }
    float Now() { return freeze.GetGameplayTime(); }
    void PlacePlayer(Vector3 at) { player->transform()->SetPosition(at); }
};

// With the spawn arguments left out both bounds are 0 and the id is empty, which suits steps that
// are only about a state and its duration.
inline BossBehaviourData Step(BossBehaviourState state, float seconds, int32_t minSpawn = 0, int32_t maxSpawn = 0,
                              std::string id = {}) {
    BossBehaviourData step;
    step.bossBehaviourState = state;
    step.behaviourTimeSpan = seconds;
    step.minEnemiesSpawn = minSpawn;
    step.maxEnemiesSpawn = maxSpawn;
    step.enemySpawnId = std::move(id);
    return step;
}

}  // namespace boss_behaviour_test

/*
 * Builds the small level in which power-up controllers are tested: a player with a power-up root,
 * a bundle of fake services, and enemies that write down what is done to them. A test usually
 * makes enemies, then a controller through MakeController, moves time with Advance, and reads the
 * records on the enemies and fakes. MakeEnemy also puts each enemy in the list that the enemy-list
 * handler returns, so controllers asking for enemies find it. Finish ends an effect and gives its
 * running tasks frames in which to stop.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/physics/Body2D.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/LayerMask.h"
#include "platform/tasks/Task.h"

#include "Level/Enemies/EnemyBehaviourBase.h"
#include "Level/Enemies/SlowDownConfiguration.h"
#include "Level/Powerups/ActivePowerupComponent.h"
#include "PowerupFakes.h"
#include "support/FakePlayerStatsSystem.h"
#include "support/FakeTimerSystem.h"

namespace quorvex::powerupfakes {

// An enemy that records what the effects do to it; its health falls with each hit.
class RecordingEnemy : public EnemyBehaviourBase {
public:
    struct Hit {
        int32_t damage;
        bool critical;
        bool electrical;
        double at;
    };
    // Appends a record and does nothing else. The time comes from the current runtime, so a test
    // can check the gap between two hits as well as their number.
    void DealEnemyDamage(int32_t damage, bool isCriticalHit, bool isElectricalHit, platform::CancellationToken) override {
        hits.push_back({damage, isCriticalHit, isElectricalHit, platform::Runtime::Current().time()});
    }
    // Finishes without a wait of its own, so no ticks are simulated. The token is kept so that a
    // test can later ask whether the effect cancelled its damage over time.
    platform::Task<> DealDamageOverTime(int32_t damageValue, float, float, bool, platform::CancellationToken token) override {
        dotDamage.push_back(damageValue);
        dotTokens.push_back(token);
        co_return;
    }
    platform::Task<> DoEnemyStun(float timeSpan, platform::CancellationToken) override {
        stuns.push_back(timeSpan);
        co_return;
    }
    platform::Task<> DoEnemySlowdown(float percentage, platform::CancellationToken, SlowdownData) override {
        slowdowns.push_back(percentage);
        co_return;
    }
    // Records the speed-up duration, not the percentage, as that is the value the caller chooses
    // when ending a slowdown.
    platform::Task<> UndoEnemySlowdown(platform::CancellationToken, SlowdownData data) override {
        undoneSlowdowns.push_back(data.speedUpDuration);
        co_return;
    }

    int layerOnStart = 7;
    std::vector<Hit> hits;
    std::vector<int32_t> dotDamage;
    std::vector<platform::CancellationToken> dotTokens;
    std::vector<float> stuns;
    std::vector<float> slowdowns;
    std::vector<float> undoneSlowdowns;

protected:
    // OnStart sets the layer again, so a layer given to the object earlier lasts only if
    // layerOnStart holds the same value.
    void OnStart() override { gameObject()->SetLayer(layerOnStart); }
};

class FakeEnemyList : public GetEnemyListHandler {
public:
    // Each request gets the same shared list, so enemies added after a controller was injected are
    // still found.
    GetEnemyListResponse Invoke(const GetEnemyListRequest&) override { return {enemies}; }
    std::shared_ptr<SpatialList<EnemyBehaviourBase>> enemies = std::make_shared<SpatialList<EnemyBehaviourBase>>(false);
};

// A player at the origin with a power-up root, the services every controller gets, and enemies.
class PowerupScene {
public:
    PowerupScene() {
        player = platform::GameObject::Create("Player");
        player->transform()->SetParent(levelNode->transform(), false);
        root = platform::GameObject::Create("PowerupRoot");
        root->transform()->SetParent(player->transform(), false);
        services.getEnemyListHandler = enemyList;
        // One overrider fills both service slots, which keeps the detach and reattach counts
        // together in one object.
        services.parentOverriderHandler = overrider;
        services.reparentOverriderHandler = overrider;
        services.playerStatsSystem = stats;
        services.timerSystem = timer;
        services.playerDropSystem = drops;
        services.playSoundHandler = sounds;
        services.slowDownConfiguration = slowDown;
    }

    RecordingEnemy* MakeEnemy(platform::Vector3 position, float health = 100, int layer = 7,
                              EnemyType type = EnemyType::Basic) {
        auto* object = platform::GameObject::Create("Enemy");
        object->transform()->SetPosition(position);
        auto* body = object->AddComponent<platform::Body2D>();
        // Without gravity the enemy stays where the test put it while frames are stepped.
        body->gravityScale = 0;
        object->AddComponent<platform::BoxCollider2D>()->size = {0.5f, 0.5f};
        auto* enemy = object->AddComponent<RecordingEnemy>();
        // The layer is set twice on purpose: SetLayer below makes it right at once, and
        // layerOnStart keeps it right when OnStart runs. With SetLayer alone, an enemy made for
        // layer 9 would go back to the default 7.
        enemy->layerOnStart = layer;
        enemy->_enemyType = type;
        enemy->SetEnemyData(1, health);
        object->SetLayer(layer);
        enemyList->enemies->Add(enemy);
        return enemy;
    }

    // A controller on a new effect object under the root, injected and given its parameters.
    template <typename Controller>
    Controller* MakeController(PowerupLevel level, PowerupParameters parameters, platform::GameObject* object = nullptr) {
        if (!object) object = platform::GameObject::Create("Effect");
        object->transform()->SetParent(root->transform(), false);
        auto* controller = object->GetComponent<Controller>();
        if (!controller) controller = object->AddComponent<Controller>();
        controller->Inject(level, services);
        controller->SetParameters(std::make_shared<const PowerupParameters>(std::move(parameters)));
        controller->SetRandomSource(random);
        return controller;
    }

    // Destroys the effect and lets its waits see the cancellation and end.
    void Finish(platform::GameObject* effect) {
        platform::Object::Destroy(effect);
        for (int frame = 0; frame < 3; ++frame) runtime.Step();
    }

    // Steps whole frames until the time is covered, so a span that is no multiple of dt runs over:
    // 0.12 s at 0.05 takes three steps, 0.15 s. The small tolerance absorbs rounding in the sum:
    // ten additions of 0.1 give slightly less than 1, which would otherwise cost an eleventh step.
    void Advance(double seconds, double dt = 0.05) {
        for (double t = 0; t < seconds - 1e-9; t += dt) runtime.Step(dt);
    }

    // Must stay the first member. Members are built in order of declaration and destroyed in
    // reverse, so the runtime is there before the level node is created and outlives the rest.
    platform::Runtime runtime;
    platform::GameObject* levelNode = platform::GameObject::Create("Level");
    platform::GameObject* player = nullptr;
    platform::GameObject* root = nullptr;
    std::shared_ptr<fakes::PlayerStatsSystem> stats = std::make_shared<fakes::PlayerStatsSystem>();
    std::shared_ptr<fakes::TimerSystem> timer = std::make_shared<fakes::TimerSystem>();
    std::shared_ptr<fakes::PlayerDropSystem> drops = std::make_shared<fakes::PlayerDropSystem>();
    std::shared_ptr<fakes::Sounds> sounds = std::make_shared<fakes::Sounds>();
    std::shared_ptr<FakeEnemyList> enemyList = std::make_shared<FakeEnemyList>();
    std::shared_ptr<FakeOverrider> overrider = std::make_shared<FakeOverrider>();
    std::shared_ptr<SlowDownConfiguration> slowDown = std::make_shared<SlowDownConfiguration>();
    std::shared_ptr<fakes::RandomSource> random = fakes::QueuedUnitDraws();
    PowerupControllerServices services;
};

}  // namespace quorvex::powerupfakes

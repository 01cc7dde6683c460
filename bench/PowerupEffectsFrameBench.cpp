/*
 * Builds the same enemy crowd with or without powerup effects and times a frame of each. Frame
 * sets up the runtime, the collision rules, the enemies and the services, then starts the effects
 * through the Effect and Child helpers and keeps their tasks while the frames run. Each timed
 * frame moves the enemies with EnemyAt and steps the runtime. Damage ends up in one static sum in
 * CountingEnemy, which is reset before the timing and reported per frame.
 */
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "platform/physics/Body2D.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/CollisionMatrix.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/animation/PlayableDirector.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"

#include "Level/Enemies/EnemyBehaviourBase.h"
#include "Level/Interfaces/IPlayerDropSystem.h"
#include "Level/Powerups/Controllers/PowerupBatteryPuddleController.h"
#include "Level/Powerups/Controllers/PowerupEchoBladesController.h"
#include "Level/Powerups/Controllers/PowerupFieldControllers.h"
#include "Level/Powerups/Controllers/PowerupRocketsController.h"
#include "Level/Powerups/Controllers/PowerupSpikesController.h"
#include "Level/Powerups/PowerupCollisionDetector.h"
#include "support/FakePlayerStatsSystem.h"
#include "support/FakeTimerSystem.h"

// One frame of a level with 300 enemies circling the player, with eight effect controllers on the
// map (their contacts, damage rolls and damage-over-time runs included) against the same frame
// without effects: the difference is what the effects cost per frame.
namespace {

using namespace quorvex;

constexpr int kEnemies = 300;
constexpr int kFrames = 600;
// Only this pair of layers is allowed to touch, see the matrix in Frame.
constexpr int kEnemiesLayer = 7, kEffectsLayer = 13;

// Adds damage up instead of applying it, so no hit removes an enemy and the crowd stays at 300 for
// the whole run.
class CountingEnemy : public EnemyBehaviourBase {
public:
    void DealEnemyDamage(int32_t damage, bool, bool, platform::CancellationToken) override { dealt += damage; }
    // Books the value once and finishes at once, without waiting through the duration, so the sum
    // holds one portion per call.
    platform::Task<> DealDamageOverTime(int32_t value, float, float, bool, platform::CancellationToken) override {
        dealt += value;
        co_return;
    }
    // Shared by all enemies and kept between benchmark runs, which is why Frame sets it back to 0.
    static inline int64_t dealt = 0;

protected:
    // Replaces the base class's start-up, so that the enemy does without what a real level would
    // supply.
    void OnStart() override {}
};

// Keeps effects where they are: the overrider's holder is not part of this scene.
class Overrider : public ParentOverriderHandler, public ReparentOverriderHandler {
public:
    ParentOverriderResponse Invoke(const ParentOverriderRequest&) override { return {}; }
    ReparentOverriderResponse Invoke(const ReparentOverriderRequest&) override { return {}; }
};

// Enemies are spread over about one circle (300 * 0.0209 = 6.27) at radii between 1 and 8. Enemy 0
// starts at radius 1 + 7 * 0.5 = 4.5, at (4.5, 0). A full swing takes about 314 frames, so in 600
// frames the enemies keep crossing the edges of the effect areas, whose radii reach up to 3.
platform::Vector3 EnemyAt(int i, int t) {
    const float fi = static_cast<float>(i), ft = static_cast<float>(t);
    const float angle = fi * 0.0209f + ft * 0.01f;
    const float radius = 1.0f + 7.0f * (0.5f + 0.5f * std::sin(ft * 0.02f + fi));
    return {radius * std::cos(angle), radius * std::sin(angle), 0};
}

// One table for all eight controllers, holding the union of the values set for them.
PowerupParameters Parameters() {
    return {{PowerupStats::Damage, 100},       {PowerupStats::CriticalChance, 5},      {PowerupStats::Cooldown, 1},
            {PowerupStats::DamageOverTime, 20}, {PowerupStats::DamageOverTimeDelay, 0.5f},
            {PowerupStats::DamageOverTimeDuration, 2}, {PowerupStats::ThrowDuration, 0.3f},
            {PowerupStats::RandomXPosition, 3}, {PowerupStats::RandomYPosition, 3},
            {PowerupStats::ColliderDelay, 0},   {PowerupStats::ColliderDuration, 0},
            {PowerupStats::EchoGlaiveXSpeed, 5}, {PowerupStats::EchoGlaiveYSpeed, 5}};
}

// Creates a controller on the effects layer below root, with its components, services and
// parameters in place. It doesn't start the effect: the caller first adds children and lists where
// needed, then calls DisplayPowerUpEffect.
template <typename Controller>
Controller* Effect(platform::GameObject* root, const PowerupControllerServices& services, float radius) {
    auto* object = platform::GameObject::Create(typeid(Controller).name());
    object->SetLayer(kEffectsLayer);
    object->transform()->SetParent(root->transform(), false);
    auto* controller = object->AddComponent<Controller>();
    controller->_particleSystem = object->AddComponent<platform::ParticleSystem>();
    // The field exists only in controllers derived from this base, so the test has to be made at
    // compile time; a plain if would not compile for the others.
    if constexpr (std::is_base_of_v<ActivePowerupComponentWithPlayableDirector, Controller>) {
        controller->_playableDirector = object->AddComponent<platform::PlayableDirector>();
    }
    // A trigger reports contacts without pushing, so the effects leave the enemies' paths alone.
    auto* area = object->AddComponent<platform::CircleCollider2D>();
    area->radius = radius;
    area->isTrigger = true;
    controller->Inject(PowerupLevel::Level2, services);
    controller->SetParameters(std::make_shared<const PowerupParameters>(Parameters()));
    return controller;
}

// Adds a trigger box of its own below an effect, for controllers that hit through moving parts.
// The detector is bound to the controller, so the part's contacts have an owner.
platform::GameObject* Child(platform::GameObject* parent, PowerupComponentBaseClass* controller, const char* name) {
    auto* child = platform::GameObject::Create(name);
    child->SetLayer(kEffectsLayer);
    child->transform()->SetParent(parent->transform(), false);
    auto* collider = child->AddComponent<platform::BoxCollider2D>();
    collider->size = {0.6f, 0.6f};
    collider->isTrigger = true;
    child->AddComponent<PowerupCollisionDetector>()->SetPowerupComponent(controller);
    return child;
}

// Both variants build the same enemies and run the same loop; the flag decides only whether the
// camera and the effects are created.
void Frame(benchmark::State& state, bool withEffects) {
    platform::Runtime runtime;
    platform::CollisionMatrix matrix;
    for (int a = 0; a < 32; ++a) {
        for (int b = 0; b < 32; ++b) matrix.SetCollides(a, b, false);
    }
    // With all other pairs cleared, enemies pass through each other, and the physics reports just
    // the contacts between enemies and effects.
    matrix.SetCollides(kEnemiesLayer, kEffectsLayer, true);
    platform::Physics2D::SetCollisionMatrix(matrix);

    auto* player = platform::GameObject::Create("Player");
    auto* root = platform::GameObject::Create("PowerupRoot");
    root->transform()->SetParent(player->transform(), false);
    std::vector<platform::Transform*> enemies;
    for (int i = 0; i < kEnemies; ++i) {
        auto* object = platform::GameObject::Create("Enemy");
        object->SetLayer(kEnemiesLayer);
        object->transform()->SetPosition(EnemyAt(i, 0));
        // Without gravity the bodies don't drift from the positions written each frame.
        object->AddComponent<platform::Body2D>()->gravityScale = 0;
        object->AddComponent<platform::BoxCollider2D>()->size = {0.5f, 0.5f};
        object->AddComponent<CountingEnemy>()->SetEnemyData(1, 1e9f);
        enemies.push_back(object->transform());
    }

    PowerupControllerServices services;
    // The one object fills both handler roles.
    auto overrider = std::make_shared<Overrider>();
    services.parentOverriderHandler = overrider;
    services.reparentOverriderHandler = overrider;
    // Attacks at 10, critical hits 10 points likelier, cooldowns 10 % shorter.
    auto stats = std::make_shared<fakes::PlayerStatsSystem>();
    stats->criticalChance = 10;
    stats->cdrPercentage = -10;
    services.playerStatsSystem = stats;
    services.timerSystem = std::make_shared<fakes::TimerSystem>();
    // Holds the effect tasks until the function returns. As it is declared after the runtime and
    // the services, it is destroyed before them.
    std::vector<platform::Task<>> effects;
    if (withEffects) {
        auto* camera = platform::GameObject::Create("Camera")->AddComponent<platform::Camera>();
        camera->SetAspect(0.5f);
        camera->orthographicSize = 8;
        effects.push_back(Effect<PowerupSpikesController>(root, services, 1.5f)->DisplayPowerUpEffect({}));
        effects.push_back(Effect<PowerupElectroFieldController>(root, services, 2.5f)->DisplayPowerUpEffect({}));
        effects.push_back(Effect<PowerupPoisonGasController>(root, services, 3.0f)->DisplayPowerUpEffect({}));
        // The controller's own area is only 0.1 wide in radius; the reach comes from the child box
        // placed 2 units to the side.
        auto* drones = Effect<PowerupMiniDronesController>(root, services, 0.1f);
        Child(drones->gameObject(), drones, "Drone")->transform()->SetLocalPosition({2, 0, 0});
        effects.push_back(drones->DisplayPowerUpEffect({}));
        effects.push_back(Effect<PowerupMamaDroneController>(root, services, 1.0f)->DisplayPowerUpEffect({}));
        auto* rockets = Effect<PowerupRocketsController>(root, services, 0.1f);
        // The lists that a controller works on are filled before its effect is started, here and
        // for the blades and puddles below.
        rockets->_colliders.push_back(Child(rockets->gameObject(), rockets, "Rocket")->GetComponent<platform::BoxCollider2D>());
        effects.push_back(rockets->DisplayPowerUpEffect({}));
        auto* blades = Effect<PowerupEchoBladesController>(root, services, 0.1f);
        blades->_echoBlades = {Child(blades->gameObject(), blades, "Blade0"), Child(blades->gameObject(), blades, "Blade1")};
        blades->SetCamera(camera);
        effects.push_back(blades->DisplayPowerUpEffect({}));
        auto* puddles = Effect<PowerupBatteryPuddleController>(root, services, 0.1f);
        auto* battery = platform::GameObject::Create("Battery");
        battery->transform()->SetParent(puddles->transform(), false);
        // The puddle child supplies both the particle system and the collider, so each of the
        // three lists gets exactly one entry.
        auto* puddle = Child(puddles->gameObject(), puddles, "Puddle");
        puddles->_batteries = {battery};
        puddles->_particleSystems = {puddle->AddComponent<platform::ParticleSystem>()};
        puddles->_colliders2D = {puddle->GetComponent<platform::BoxCollider2D>()};
        effects.push_back(puddles->DisplayPowerUpEffect({}));
    }
    // The first frame runs untimed, and the sum is cleared after it, so damage from the start-up
    // does not count towards the average.
    runtime.Step();
    CountingEnemy::dealt = 0;
    int t = 1;
    for (auto _ : state) {
        // Positions are written before the step, so that the contacts of this frame belong to the
        // new positions.
        for (size_t i = 0; i < enemies.size(); ++i) enemies[i]->SetPosition(EnemyAt(static_cast<int>(i), t));
        runtime.Step();
        ++t;
    }
    // Stays 0 in the variant without effects, where nothing deals damage; a value above 0 in the
    // other shows that the effects do hit.
    state.counters["damage/frame"] = static_cast<double>(CountingEnemy::dealt) / static_cast<double>(state.iterations());
    // The effects go down with their root, and three more frames let the work that follows from it
    // run while the runtime, services and tasks still exist.
    platform::Object::Destroy(root);
    for (int frame = 0; frame < 3; ++frame) runtime.Step();
}

void BM_FrameWithoutEffects(benchmark::State& state) { Frame(state, false); }
void BM_FrameWithEightEffects(benchmark::State& state) { Frame(state, true); }

}  // namespace

// Each of the five repetitions calls Frame again, with a new scene that starts from step 0. Only
// the aggregates, such as mean and median, are printed.
BENCHMARK(BM_FrameWithoutEffects)->Iterations(kFrames)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameWithEightEffects)->Iterations(kFrames)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

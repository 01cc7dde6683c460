#include "support/AllocationCounter.h"

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/BuiltinAssets.h"
#include "platform/assets/ContentAssets.h"
#include "platform/log/Log.h"
#include "platform/math/Rect.h"
#include "platform/messaging/IPublisher.h"
#include "platform/physics/Body2D.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/ContactHandlers.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/animation/Animator.h"
#include "platform/render/animation/AnimatorController.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/Transform.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/LayerMask.h"
#include "platform/text/TextLabel.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

#include "../tests/src/Level/SteadyLevelWorld.h"

// A level at its busiest steady moment: 150 shipped "zombiebasic" walking in on the player with
// their sprites, sprite animations and colliders, 300 pistol bullets with sprites bouncing inside
// the view and hitting them, 200 pickups lying about, the camera and the shipped HUD with the level
// clock writing its timer every frame. No one spawns or dies, so a frame should allocate next to
// nothing. The floor is the same frame with every renderer switched off.
//
// Its floor is what no level can do without: the same bodies stepped by bare Box2D (150 boxes
// walking in, 300 small sensors flying out, 200 still sensors, moved as the platform moves them)
// beside the same count of sprites culled by the platform's renderer alone.
//
// The engine's share is the same scene made of platform parts alone (sprites, animators, bodies
// and colliders moved by position writes, a canvas with images and labels): it should allocate
// nothing at all.
namespace {

using namespace quorvex;
using steadylevel::SteadyLevelWorld;

constexpr int kEnemies = 150;
constexpr int kProjectiles = 300;
constexpr int kPickups = 200;
constexpr int kFrames = 600;
constexpr int kSettle = SteadyLevelWorld::Settle;

std::shared_ptr<platform::Sprite> MakeSprite(const char* name, float pixels) { return SteadyLevelWorld::MakeSprite(name, pixels); }
platform::Vector3 PickupAt(int i) { return SteadyLevelWorld::PickupAt(i, kPickups); }
void MakePickups(const std::shared_ptr<platform::Sprite>& sprite) { SteadyLevelWorld::MakePickups(kPickups, sprite); }

void SetRendering(bool on) {
    for (auto* renderer : platform::GameObject::FindAllActive<platform::Renderer>()) renderer->SetEnabled(on);
}

void RunGameLevel(benchmark::State& state, bool rendering) {
    SteadyLevelWorld level({kEnemies, kProjectiles, kPickups});
    level.WarmUp();
    SetRendering(rendering);
    for (int frame = 0; frame < SteadyLevelWorld::Settle; ++frame) level.Frame();
    const int64_t hitsBefore = level.hits();
    const int64_t allocationsBefore = bench_support::allocations.load();
    int64_t liveSum = 0;
    bench_support::AllocationStacks stacks;
    for (auto _ : state) {
        level.Frame();
        liveSum += level.live();
    }
    stacks.Per(state.iterations(), "frame");
    stacks.Stop();
    const auto frames = static_cast<double>(state.iterations());
    state.counters["allocs/frame"] = static_cast<double>(bench_support::allocations.load() - allocationsBefore) / frames;
    state.counters["mean live"] = static_cast<double>(liveSum) / frames;
    state.counters["hits/frame"] = static_cast<double>(level.hits() - hitsBefore) / frames;
}

void BM_LevelFrame(benchmark::State& state) { RunGameLevel(state, true); }
BENCHMARK(BM_LevelFrame)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);

// Floor: the same level with every renderer off.
void BM_FloorLevelFrameRenderingOff(benchmark::State& state) { RunGameLevel(state, false); }
BENCHMARK(BM_FloorLevelFrameRenderingOff)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);

// The floor's half in bare Box2D: the level's bodies, moved by position as the platform moves
// them, then stepped with the platform's iterations; the contacts begun are counted.
class BareBodies final : public b2ContactListener {
public:
    BareBodies() {
        _world.SetContactListener(this);
        _world.SetAllowSleeping(false);
        b2PolygonShape box;
        box.SetAsBox(0.25f, 0.25f);
        b2CircleShape bullet;
        bullet.m_radius = 0.05f;
        b2CircleShape pickup;
        pickup.m_radius = 0.2f;
        for (int i = 0; i < kEnemies; ++i) _enemies.push_back(Make(b2_dynamicBody, box, false, 0x1, 0x1 | 0x2, {0, 0}));
        for (int i = 0; i < kProjectiles; ++i) _bullets.push_back(Make(b2_dynamicBody, bullet, true, 0x2, 0x1, {0, 0}));
        for (int i = 0; i < kPickups; ++i) {
            const platform::Vector3 at = PickupAt(i);
            Make(b2_staticBody, pickup, true, 0x4, 0x8, {at.x, at.y});
        }
    }
    void Frame() {
        ++_frame;
        const float t = static_cast<float>(_frame);
        for (size_t i = 0; i < _enemies.size(); ++i) {
            const float fi = static_cast<float>(i);
            const float angle = fi * 0.0419f + t * 0.01f;
            const float radius = 1.0f + 6.0f * (0.5f + 0.5f * std::sin(t * 0.02f + fi));
            _enemies[i]->SetTransform({radius * std::cos(angle), radius * std::sin(angle)}, 0.0f);
        }
        for (size_t i = 0; i < _bullets.size(); ++i) {
            const float fi = static_cast<float>(i);
            const float angle = fi * 0.7137f;
            const float along = std::fmod(t * 0.1f + fi * 0.05f, 6.0f);
            _bullets[i]->SetTransform({along * std::cos(angle), along * std::sin(angle)}, 0.0f);
        }
        _world.Step(1.0f / 60.0f, 8, 3);
    }
    void BeginContact(b2Contact*) override { ++hits; }
    int64_t hits = 0;

private:
    b2Body* Make(b2BodyType type, const b2Shape& shape, bool sensor, uint16 category, uint16 mask, b2Vec2 at) {
        b2BodyDef def;
        def.type = type;
        def.position = at;
        def.gravityScale = 0.0f;
        def.fixedRotation = true;
        def.allowSleep = false;
        b2Body* body = _world.CreateBody(&def);
        b2FixtureDef fixture;
        fixture.shape = &shape;
        fixture.isSensor = sensor;
        fixture.density = 1.0f;
        fixture.filter.categoryBits = category;
        fixture.filter.maskBits = mask;
        body->CreateFixture(&fixture);
        return body;
    }

    b2World _world{b2Vec2(0.0f, -9.81f)};
    std::vector<b2Body*> _enemies, _bullets;
    int _frame = 0;
};

// The floor's other half: the level's sprites and a camera, moved as the bodies move, with
// nothing else in the scene; each frame's cost is the renderer's own.
class BareSprites {
public:
    BareSprites() {
        platform::Log::SetStandardErrorEnabled(false);
        auto* cameraObject = platform::GameObject::Create("Camera");
        cameraObject->tag = "MainCamera";
        cameraObject->transform()->SetPosition({0, 0, -10});
        auto* camera = cameraObject->AddComponent<platform::Camera>();
        camera->orthographicSize = 5;
        camera->SetAspect(0.5f);
        auto add = [](const std::shared_ptr<platform::Sprite>& sprite, platform::Vector3 at) {
            auto* object = platform::GameObject::Create("Sprite");
            object->transform()->SetPosition(at);
            object->AddComponent<platform::SpriteRenderer>()->sprite = sprite;
            return object->transform();
        };
        for (int i = 0; i < kEnemies; ++i) _enemies.push_back(add(_enemySprite, {0, 0, 0}));
        for (int i = 0; i < kProjectiles; ++i) _bullets.push_back(add(_bulletSprite, {0, 0, 0}));
        for (int i = 0; i < kPickups; ++i) add(_pickupSprite, PickupAt(i));
    }
    void Frame() {
        ++_frame;
        const float t = static_cast<float>(_frame);
        for (size_t i = 0; i < _enemies.size(); ++i) {
            const float fi = static_cast<float>(i);
            const float angle = fi * 0.0419f + t * 0.01f;
            const float radius = 1.0f + 6.0f * (0.5f + 0.5f * std::sin(t * 0.02f + fi));
            _enemies[i]->SetPosition({radius * std::cos(angle), radius * std::sin(angle), 0.0f});
        }
        for (size_t i = 0; i < _bullets.size(); ++i) {
            const float fi = static_cast<float>(i);
            const float angle = fi * 0.7137f;
            const float along = std::fmod(t * 0.1f + fi * 0.05f, 6.0f);
            _bullets[i]->SetPosition({along * std::cos(angle), along * std::sin(angle), 0.0f});
        }
        _runtime.Step();
    }

private:
    platform::Runtime _runtime;
    std::shared_ptr<platform::Sprite> _enemySprite = MakeSprite("enemy", 64);
    std::shared_ptr<platform::Sprite> _bulletSprite = MakeSprite("bullet", 16);
    std::shared_ptr<platform::Sprite> _pickupSprite = MakeSprite("pickup", 32);
    std::vector<platform::Transform*> _enemies, _bullets;
    int _frame = 0;
};

// Floor of BM_LevelFrame: the bare bodies and the bare sprites, one frame of each.
void BM_FloorBareBox2DAndRenderer(benchmark::State& state) {
    BareSprites sprites;
    BareBodies bodies;
    for (int frame = 0; frame < kSettle; ++frame) {
        sprites.Frame();
        bodies.Frame();
    }
    const int64_t hitsBefore = bodies.hits;
    for (auto _ : state) {
        sprites.Frame();
        bodies.Frame();
    }
    state.counters["contacts/frame"] = static_cast<double>(bodies.hits - hitsBefore) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_FloorBareBox2DAndRenderer)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);

// A bullet's hits, heard as the game's bullets hear them.
class HitCounter final : public platform::Component, public platform::ITriggerHandler {
public:
    int64_t* hits = nullptr;
    void OnTriggerEnter(platform::Collider2D*) override { ++*hits; }
};

std::shared_ptr<platform::AnimatorController> WalkController() {
    auto controller = std::make_shared<platform::AnimatorController>();
    controller->name = "walker";
    controller->parameters.push_back({"attack", platform::AnimatorParameterType::Trigger});
    platform::AnimatorLayerData layer;
    layer.states.push_back({"walk", 0.4f, true, 1.0f});
    layer.states.push_back({"attack", 0.5f, false, 1.0f});
    platform::AnimatorTransitionData toAttack;
    toAttack.from = "walk";
    toAttack.to = "attack";
    toAttack.conditions.push_back({platform::AnimatorConditionMode::If, "attack", 0.0f});
    layer.transitions.push_back(toAttack);
    platform::AnimatorTransitionData back;
    back.from = "attack";
    back.to = "walk";
    back.exitTime = 1.0f;
    layer.transitions.push_back(back);
    controller->layers.push_back(layer);
    return controller;
}

// The same scene of platform parts, moved by the bench as the game's scripts would move it.
class EngineLevel {
public:
    EngineLevel() {
        platform::Log::SetStandardErrorEnabled(false);
        auto* cameraObject = platform::GameObject::Create("Camera");
        cameraObject->tag = "MainCamera";
        cameraObject->transform()->SetPosition({0, 0, -10});
        auto* camera = cameraObject->AddComponent<platform::Camera>();
        camera->orthographicSize = 5;
        camera->SetAspect(0.5f);
        platform::GameObject::Create("Player")->SetLayer(platform::LayerMask::NameToLayer("Player"));
        MakeEnemies();
        MakeBullets();
        MakePickups(_pickupSprite);
        MakeHud();
    }

    void Frame() {
        ++_frame;
        const float t = static_cast<float>(_frame);
        for (size_t i = 0; i < _enemies.size(); ++i) {
            const float fi = static_cast<float>(i);
            const float angle = fi * 0.0419f + t * 0.01f;
            const float radius = 1.0f + 6.0f * (0.5f + 0.5f * std::sin(t * 0.02f + fi));
            _enemies[i]->SetPosition({radius * std::cos(angle), radius * std::sin(angle), 0.0f});
            if ((_frame + static_cast<int>(i)) % 90 == 0) _animators[i]->SetTrigger(_attack);
        }
        for (size_t i = 0; i < _bullets.size(); ++i) {
            const float fi = static_cast<float>(i);
            const float angle = fi * 0.7137f;
            const float along = std::fmod(t * 0.1f + fi * 0.05f, 6.0f);
            _bullets[i]->SetPosition({along * std::cos(angle), along * std::sin(angle), 0.0f});
        }
        if (_frame % 60 == 0) {
            char text[16];
            std::snprintf(text, sizeof text, "%02d:%02d", _frame / 3600 % 60, _frame / 60 % 60);
            _timer->SetText(text);
        }
        _fill->SetFillAmount(static_cast<float>(_frame % 600) / 600.0f);
        _runtime.Step();
    }
    int64_t hits() const { return _hits; }

private:
    void MakeEnemies() {
        auto sprite = MakeSprite("enemy", 64);
        const int layer = platform::LayerMask::NameToLayer("Enemies");
        for (int i = 0; i < kEnemies; ++i) {
            auto* enemy = platform::GameObject::Create("Enemy");
            enemy->SetLayer(layer);
            enemy->AddComponent<platform::SpriteRenderer>()->sprite = sprite;
            auto* animator = enemy->AddComponent<platform::Animator>();
            animator->SetController(_controller.get());
            auto* body = enemy->AddComponent<platform::Body2D>();
            body->freezeRotation = true;
            body->gravityScale = 0.0f;
            enemy->AddComponent<platform::BoxCollider2D>()->size = {0.5f, 0.5f};
            _enemies.push_back(enemy->transform());
            _animators.push_back(animator);
        }
    }
    void MakeBullets() {
        auto sprite = MakeSprite("bullet", 16);
        const int layer = platform::LayerMask::NameToLayer("PlayerBullets");
        for (int i = 0; i < kProjectiles; ++i) {
            auto* bullet = platform::GameObject::Create("Bullet");
            bullet->SetLayer(layer);
            bullet->AddComponent<platform::SpriteRenderer>()->sprite = sprite;
            bullet->AddComponent<platform::Body2D>()->gravityScale = 0.0f;
            auto* circle = bullet->AddComponent<platform::CircleCollider2D>();
            circle->radius = 0.05f;
            circle->isTrigger = true;
            bullet->AddComponent<HitCounter>()->hits = &_hits;
            _bullets.push_back(bullet->transform());
        }
    }
    void MakeHud() {
        auto* canvas = platform::GameObject::Create("Hud", platform::TransformKind::Rect);
        canvas->SetLayer(platform::LayerMask::NameToLayer("UI"));
        canvas->AddComponent<platform::Canvas>();
        auto sprite = MakeSprite("panel", 32);
        auto add = [&](const char* name) {
            auto* part = platform::GameObject::Create(name, platform::TransformKind::Rect);
            part->transform()->SetParent(canvas->transform(), false);
            return part;
        };
        for (const char* name : {"Options", "WaveBarBack", "BulletIcon", "BossBar"}) add(name)->AddComponent<platform::Image>()->sprite = sprite;
        _fill = add("WaveBarFill")->AddComponent<platform::Image>();
        _fill->sprite = sprite;
        _fill->type = platform::ImageType::Filled;
        _timer = add("Timer")->AddComponent<platform::TextLabel>();
        _timer->SetText("00:00");
        add("Wave")->AddComponent<platform::TextLabel>()->SetText("Wave 3");
        add("Bullets")->AddComponent<platform::TextLabel>()->SetText("30");
    }

    platform::Runtime _runtime;
    std::shared_ptr<platform::AnimatorController> _controller = WalkController();
    std::shared_ptr<platform::Sprite> _pickupSprite = MakeSprite("pickup", 32);
    const int32_t _attack = platform::Animator::NameHash("attack");
    std::vector<platform::Transform*> _enemies, _bullets;
    std::vector<platform::Animator*> _animators;
    platform::TextLabel* _timer = nullptr;
    platform::Image* _fill = nullptr;
    int64_t _hits = 0;
    int _frame = 0;
};

void RunEngineLevel(benchmark::State& state, bool rendering) {
    EngineLevel level;
    SetRendering(rendering);
    for (int frame = 0; frame < kSettle; ++frame) level.Frame();
    const int64_t hitsBefore = level.hits();
    const int64_t allocationsBefore = bench_support::allocations.load();
    bench_support::AllocationStacks stacks;
    for (auto _ : state) level.Frame();
    stacks.Per(state.iterations(), "frame");
    stacks.Stop();
    const auto frames = static_cast<double>(state.iterations());
    state.counters["allocs/frame"] = static_cast<double>(bench_support::allocations.load() - allocationsBefore) / frames;
    state.counters["hits/frame"] = static_cast<double>(level.hits() - hitsBefore) / frames;
}

void BM_EngineLevelFrame(benchmark::State& state) { RunEngineLevel(state, true); }
BENCHMARK(BM_EngineLevelFrame)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);

// Floor: the engine's scene with every renderer off.
void BM_FloorEngineLevelFrameRenderingOff(benchmark::State& state) { RunEngineLevel(state, false); }
BENCHMARK(BM_FloorEngineLevelFrameRenderingOff)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);

}  // namespace

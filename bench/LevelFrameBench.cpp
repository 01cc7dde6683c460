#include <benchmark/benchmark.h>

#include <algorithm>
#include <box2d/box2d.h>
#include <cmath>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/assets/BuiltinAssets.h"
#include "platform/assets/ContentAssets.h"
#include "platform/compat/FloatMath.h"
#include "platform/log/Log.h"
#include "platform/math/Rect.h"
#include "platform/messaging/IPublisher.h"
#include "platform/physics/Body2D.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/ContactHandlers.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/animation/Animator.h"
#include "platform/render/animation/AnimatorController.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/LayerMask.h"
#include "platform/scene/Transform.h"
#include "platform/text/TextLabel.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

#include "../tests/src/Level/SteadyLevelWorld.h"
#include "support/AllocationCounter.h"

// A level at its busiest steady moment: 150 shipped "zombiebasic" walking in on the player with
// their sprites, sprite animations and colliders, 300 pistol bullets with sprites bouncing inside
// the view and hitting them, 200 pickups lying about, the camera and the shipped HUD with the level
// clock writing its timer every frame. No one spawns or dies, so a frame should allocate next to
// nothing. The floor is the same frame with every renderer switched off.
//
// Its floor is what no level can do without: the level's own colliders (150 boxes of 0.48 by 0.8
// walking in, 300 small trigger circles flying out, 200 still trigger circles) with the content's
// layer matrix as Box2D filters, stepped by bare Box2D, made at the frames a run of the level made
// them (the wave walks in over the warm-up) and moved and reshaped each frame exactly as it moved
// and reshaped them (a striking enemy's box lunges at the player), beside the level's sprites, of
// their sizes, culled by the platform's renderer alone.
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

std::shared_ptr<platform::Sprite> MakeSprite(const char* name, float pixels) {
    return SteadyLevelWorld::MakeSprite(name, pixels);
}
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

// What the floor replays: the level's colliders as the platform builds them (shape, size, layer,
// trigger, body) and, frame by frame of a real run of the level from its first frame, when each
// collider came, where each body stood and how many fixed steps the frame ran, beside its
// sprites' sizes. Box2D's pair search costs what its tree's history made of it, so the floor's
// bodies come as the wave came, not all at once where it ended. Taken once, outside any timing.
struct LevelRecording {
    struct Shape {
        bool circle = false;
        b2Vec2 center{0, 0};
        b2Vec2 half{0, 0};
        float radius = 0.0f;
        int layer = 0;
        bool trigger = false;
        int body = -1;  // index into bodies; -1: a still collider on a static body of its own
        b2Vec2 at{0, 0};
    };
    struct Body {
        float mass = 1.0f;
        bool fixedRotation = false;
    };
    struct Placement {
        float x = 0, y = 0, angle = 0;
    };
    struct SpriteAt {
        platform::Rect rect;
        platform::Vector2 pivot;
        float pixelsPerUnit = 100.0f;
        int same = -1;  // the first sprite of the level's picture this one shows
        int body = -1;  // follows this body; -1: stays at `at`
        platform::Vector3 at;
    };
    std::vector<Shape> shapes;
    std::vector<Body> bodies;
    std::vector<int> shapeFrom, bodyFrom;  // per shape, per body: the frame it came at
    std::vector<SpriteAt> sprites;
    std::vector<int> steps;                      // per frame
    std::vector<std::vector<Placement>> frames;  // per frame, per body (before it came, where it came)
    int history = 0;                             // the frames until the level's steady part
    std::vector<int32_t> masks;                  // per layer, from the content's matrix
    // Per frame, per shape (before it came, as it came): where it sits on its body and how large it
    // is. The level moves its
    // colliders on their bodies (a melee enemy's box lunges at the player), and Box2D's pairs
    // follow the boxes, so the floor must move them too.
    struct Outline {
        b2Vec2 center{0, 0};
        b2Vec2 half{0, 0};
        float radius = 0.0f;
        bool operator==(const Outline& o) const {
            return center.x == o.center.x && center.y == o.center.y && half.x == o.half.x && half.y == o.half.y &&
                   radius == o.radius;
        }
    };
    std::vector<std::vector<Outline>> outlines;

    static Placement PlacementOf(const platform::Transform& transform) {
        const platform::Vector3 p = transform.position();
        const platform::Vector3 right = transform.rotation() * platform::Vector3::right();
        const bool turned = right.y != 0.0f || right.x != 1.0f;
        return {p.x, p.y, turned ? platform::FloatMath::Atan2(right.y, right.x) : 0.0f};
    }

    // Runs the level as BM_LevelFrame does, from its first frame, and records it; the last
    // `frameCount` frames are its steady part.
    static LevelRecording Take(int frameCount) {
        LevelRecording recording;
        SteadyLevelWorld level({kEnemies, kProjectiles, kPickups});
        for (int layer = 0; layer < 32; ++layer)
            recording.masks.push_back(platform::Physics2D::GetLayerCollisionMask(layer));
        std::vector<platform::Transform*> movers;
        std::vector<platform::Collider2D*> colliders;
        auto bodyIndex = [&](platform::GameObject* object) {
            for (size_t i = 0; i < movers.size(); ++i) {
                if (movers[i] == object->transform()) return static_cast<int>(i);
            }
            return -1;
        };
        auto outlineOf = [](const platform::Collider2D& collider, bool& circle) {
            Outline outline;
            const platform::Vector3 scale = collider.transform()->lossyScale();
            outline.center = {collider.offset.x * scale.x, collider.offset.y * scale.y};
            if (auto* box = dynamic_cast<const platform::BoxCollider2D*>(&collider)) {
                outline.half = {0.5f * box->size.x * std::fabs(scale.x), 0.5f * box->size.y * std::fabs(scale.y)};
                circle = false;
            } else if (auto* round = dynamic_cast<const platform::CircleCollider2D*>(&collider)) {
                outline.radius = round->radius * std::max(std::fabs(scale.x), std::fabs(scale.y));
                circle = true;
            } else {
                throw std::runtime_error("the level has a collider the floor cannot copy");
            }
            return outline;
        };
        auto record = [&](int64_t stepsBefore) {
            const int frame = static_cast<int>(recording.steps.size());
            recording.steps.push_back(static_cast<int>(platform::Physics2D::stepCount() - stepsBefore));
            const auto bodies = platform::GameObject::FindAllActive<platform::Body2D>();
            for (auto* body : bodies) {
                if (bodyIndex(body->gameObject()) >= 0) continue;
                movers.push_back(body->transform());
                recording.bodies.push_back({body->mass, body->freezeRotation});
                recording.bodyFrom.push_back(frame);
            }
            const auto active = platform::GameObject::FindAllActive<platform::Collider2D>();
            if (active.size() < colliders.size() || bodies.size() < movers.size())
                throw std::runtime_error("a collider of the level went away, which the floor cannot copy");
            for (auto* collider : active) {
                if (std::find(colliders.begin(), colliders.end(), collider) != colliders.end()) continue;
                colliders.push_back(collider);
                Shape shape;
                const Outline outline = outlineOf(*collider, shape.circle);
                shape.center = outline.center;
                shape.half = outline.half;
                shape.radius = outline.radius;
                shape.layer = collider->gameObject()->layer();
                shape.trigger = collider->isTrigger;
                shape.body = bodyIndex(collider->gameObject());
                const Placement at = PlacementOf(*collider->transform());
                shape.at = {at.x, at.y};
                recording.shapes.push_back(shape);
                recording.shapeFrom.push_back(frame);
            }
            std::vector<Placement>& placements = recording.frames.emplace_back();
            placements.reserve(movers.size());
            for (platform::Transform* mover : movers) placements.push_back(PlacementOf(*mover));
            std::vector<Outline>& shapes = recording.outlines.emplace_back();
            shapes.reserve(colliders.size());
            for (auto* collider : colliders) {
                bool circle = false;
                shapes.push_back(outlineOf(*collider, circle));
            }
        };
        auto play = [&] {
            const int64_t stepsBefore = platform::Physics2D::stepCount();
            level.Frame();
            record(stepsBefore);
        };
        // The level's warm-up, frame by frame: until the whole wave is in, then its settling.
        for (int frame = 0; frame < SteadyLevelWorld::MaxWarmUp && level.live() < kEnemies; ++frame) play();
        if (level.live() < kEnemies) throw std::runtime_error("the wave did not come in whole");
        for (int frame = 0; frame < SteadyLevelWorld::Settle; ++frame) play();
        recording.history = static_cast<int>(recording.frames.size());
        std::vector<const platform::Sprite*> pictures;
        for (auto* renderer : platform::GameObject::FindAllActive<platform::SpriteRenderer>()) {
            const platform::Sprite* sprite = renderer->sprite.Get();
            if (!sprite) continue;
            const auto known = std::find(pictures.begin(), pictures.end(), sprite);
            const int same = known == pictures.end() ? -1 : static_cast<int>(known - pictures.begin());
            pictures.push_back(sprite);
            recording.sprites.push_back({sprite->rect, sprite->pivot, sprite->pixelsPerUnit, same,
                                         bodyIndex(renderer->gameObject()), renderer->transform()->position()});
        }
        for (int frame = 0; frame < frameCount; ++frame) play();
        // Before a body or shape came, each frame holds it where and as it came.
        for (size_t frame = 0; frame < recording.frames.size(); ++frame) {
            for (size_t i = recording.frames[frame].size(); i < movers.size(); ++i)
                recording.frames[frame].push_back(recording.frames[static_cast<size_t>(recording.bodyFrom[i])][i]);
            for (size_t i = recording.outlines[frame].size(); i < colliders.size(); ++i)
                recording.outlines[frame].push_back(recording.outlines[static_cast<size_t>(recording.shapeFrom[i])][i]);
        }
        return recording;
    }
    // The frame to replay as the `count`th: the history once, then its steady part over and over.
    size_t FrameAt(size_t count) const {
        const auto all = frames.size(), start = static_cast<size_t>(history);
        return count < all ? count : start + (count - start) % (all - start);
    }
};

// The floor's half in bare Box2D: the level's colliders with the platform's filters, masses and
// iterations, each body made at the frame its collider came and moved by position to where the
// level had it, stepped as often as the level stepped; the contacts begun are counted.
class BareBodies final : public b2ContactListener {
public:
    explicit BareBodies(const LevelRecording& recording) : _recording(recording) {
        _world.SetContactListener(this);
        _world.SetAllowSleeping(false);
        _bodies.assign(recording.bodies.size(), nullptr);
        _fixtures.assign(recording.shapes.size(), nullptr);
        _outlines.resize(recording.shapes.size());
        _reshaped.assign(_bodies.size(), 0);
    }
    void Frame() {
        const size_t count = _frame++;
        const size_t frame = _recording.FrameAt(count);
        const auto& placements = _recording.frames[frame];
        if (count < _recording.frames.size()) Arrive(frame);
        // Shapes changed in place, as the platform changes them; placing the body refreshes their
        // boxes in the broad phase.
        std::fill(_reshaped.begin(), _reshaped.end(), 0);
        const auto& outlines = _recording.outlines[frame];
        for (size_t s = 0; s < outlines.size(); ++s) {
            if (!_fixtures[s] || outlines[s] == _outlines[s]) continue;
            const auto& outline = _outlines[s] = outlines[s];
            b2Shape* shape = _fixtures[s]->GetShape();
            if (_recording.shapes[s].circle) {
                auto* circle = static_cast<b2CircleShape*>(shape);
                circle->m_p = outline.center;
                circle->m_radius = outline.radius;
            } else {
                static_cast<b2PolygonShape*>(shape)->SetAsBox(outline.half.x, outline.half.y, outline.center, 0.0f);
            }
            const int body = _recording.shapes[s].body;
            if (body >= 0) {
                _reshaped[static_cast<size_t>(body)] = 1;
            } else {
                b2Body* still = _fixtures[s]->GetBody();
                still->SetTransform(still->GetPosition(), still->GetAngle());
            }
        }
        for (size_t i = 0; i < _bodies.size(); ++i) {
            if (!_bodies[i]) continue;
            const auto& at = placements[i];
            const b2Vec2 now = _bodies[i]->GetPosition();
            if (_reshaped[i] || now.x != at.x || now.y != at.y || _bodies[i]->GetAngle() != at.angle)
                _bodies[i]->SetTransform({at.x, at.y}, at.angle);
        }
        for (int step = 0; step < _recording.steps[frame]; ++step) _world.Step(1.0f / 60.0f, 8, 3);
    }
    void BeginContact(b2Contact*) override { ++hits; }
    int64_t hits = 0;

private:
    // The bodies and colliders that came at this frame of the level, in the order they came.
    void Arrive(size_t frame) {
        const auto& placements = _recording.frames[frame];
        const size_t firstBody = _nextBody;
        // Bodies and shapes are listed in the order they came.
        for (; _nextBody < _bodies.size() && static_cast<size_t>(_recording.bodyFrom[_nextBody]) == frame;
             ++_nextBody) {
            const size_t i = _nextBody;
            b2BodyDef def;
            def.type = b2_dynamicBody;
            def.position.Set(placements[i].x, placements[i].y);
            def.angle = placements[i].angle;
            def.gravityScale = 0.0f;
            def.fixedRotation = _recording.bodies[i].fixedRotation;
            def.allowSleep = false;
            _bodies[i] = _world.CreateBody(&def);
        }
        for (; _nextShape < _fixtures.size() && static_cast<size_t>(_recording.shapeFrom[_nextShape]) == frame;
             ++_nextShape) {
            const size_t s = _nextShape;
            const auto& shape = _recording.shapes[s];
            b2Body* body = nullptr;
            if (shape.body >= 0) {
                body = _bodies[static_cast<size_t>(shape.body)];
            } else {
                b2BodyDef def;
                def.type = b2_staticBody;
                def.position = shape.at;
                body = _world.CreateBody(&def);
            }
            const auto& outline = _outlines[s] = _recording.outlines[frame][s];
            b2CircleShape circle;
            circle.m_p = outline.center;
            circle.m_radius = outline.radius;
            b2PolygonShape box;
            box.SetAsBox(outline.half.x, outline.half.y, outline.center, 0.0f);
            b2FixtureDef fixture;
            fixture.shape = shape.circle ? static_cast<const b2Shape*>(&circle) : &box;
            fixture.isSensor = shape.trigger;
            fixture.density = 1.0f;
            fixture.friction = 0.4f;
            // The content's layer matrix in Box2D's own terms: a pair meets when each lists the other.
            fixture.filter.categoryBits = static_cast<uint16>(1u << shape.layer);
            fixture.filter.maskBits = static_cast<uint16>(_recording.masks[static_cast<size_t>(shape.layer)]);
            _fixtures[s] = body->CreateFixture(&fixture);
        }
        for (size_t i = firstBody; i < _nextBody; ++i) {
            b2MassData mass;
            _bodies[i]->GetMassData(&mass);
            mass.mass = std::max(_recording.bodies[i].mass, 1e-4f);
            mass.I = 0.0f;
            _bodies[i]->SetMassData(&mass);
        }
    }

    const LevelRecording& _recording;
    b2World _world{b2Vec2(0.0f, -9.81f)};
    std::vector<b2Body*> _bodies;                    // per body, once it came
    std::vector<b2Fixture*> _fixtures;               // per shape, once it came
    std::vector<LevelRecording::Outline> _outlines;  // per shape, as its fixture now has it
    std::vector<char> _reshaped;                     // per body, this frame
    size_t _nextBody = 0, _nextShape = 0;            // the first not yet come
    size_t _frame = 0;
};

// The floor's other half: the level's sprites, of their sizes, and a camera, moved where the
// level's bodies were, with nothing else in the scene; each frame's cost is the renderer's own.
class BareSprites {
public:
    explicit BareSprites(const LevelRecording& recording) : _recording(recording) {
        platform::Log::SetStandardErrorEnabled(false);
        auto* cameraObject = platform::GameObject::Create("Camera");
        cameraObject->tag = "MainCamera";
        cameraObject->transform()->SetPosition({0, 0, -10});
        auto* camera = cameraObject->AddComponent<platform::Camera>();
        camera->orthographicSize = 5;
        camera->SetAspect(0.5f);
        for (const auto& at : recording.sprites) {
            auto* object = platform::GameObject::Create("Sprite");
            object->transform()->SetPosition(at.at);
            // Renderers that share a picture in the level share one here.
            _sprites.push_back(at.same >= 0
                                   ? _sprites[static_cast<size_t>(at.same)]
                                   : std::make_shared<platform::Sprite>("sprite", at.rect, at.pivot, at.pixelsPerUnit));
            object->AddComponent<platform::SpriteRenderer>()->sprite = _sprites.back();
            if (at.body >= 0) _movers.push_back({object->transform(), static_cast<size_t>(at.body)});
        }
    }
    void Frame() {
        const auto& placements = _recording.frames[_recording.FrameAt(
            static_cast<size_t>(_recording.history) +
            _frame++ % (_recording.frames.size() - static_cast<size_t>(_recording.history)))];
        for (const auto& [transform, body] : _movers)
            transform->SetPosition({placements[body].x, placements[body].y, 0.0f});
        _runtime.Step();
    }

private:
    const LevelRecording& _recording;
    platform::Runtime _runtime;
    std::vector<std::shared_ptr<platform::Sprite>> _sprites;
    std::vector<std::pair<platform::Transform*, size_t>> _movers;
    size_t _frame = 0;
};

// Floor of BM_LevelFrame: the bare bodies and the bare sprites, one frame of each.
void BM_FloorBareBox2DAndRenderer(benchmark::State& state) {
    // Taken once for all repetitions: a run of the level is slow and the same each time.
    static const LevelRecording recording = LevelRecording::Take(kSettle + kFrames);
    BareSprites sprites(recording);
    BareBodies bodies(recording);
    // The level's warm-up, untimed, as BM_LevelFrame's is.
    for (int frame = 0; frame < recording.history; ++frame) bodies.Frame();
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

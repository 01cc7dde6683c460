/*
 * Drives one scripted scene through the platform's physics and then through bare Box2D, so that
 * the gap between the two times is the cost of the platform's own layer. Both benchmarks take
 * their positions from PositionAt and their walls from kWalls, and both follow the same cycle:
 * build at step 0, run one untimed step, then for each timed step write the positions and advance
 * the world. The collision rules exist twice, as a layer matrix for the platform and as filter
 * masks for Box2D, and have to be changed together.
 */
#include <benchmark/benchmark.h>

#include <box2d/box2d.h>

#include <cmath>
#include <vector>

#include "platform/physics/Body2D.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/CollisionMatrix.h"
#include "platform/physics/ContactHandlers.h"
#include "platform/physics/Physics2D.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"

// A level's busy moment: 150 enemies, 300 bullets and 200 pickups, every one moved by a position
// write each step, with the player and four walls. The same scene stepped by bare Box2D (bodies
// moved by SetTransform, contacts counted by a listener) is the floor. Each contact reaches both of
// its sides, so callbacks/step is twice the floor's contacts/step.
// Compare the two at their minimum over repetitions (--benchmark_repetitions=5).
namespace {

constexpr int kEnemies = 150;
constexpr int kBullets = 300;
constexpr int kPickups = 200;
constexpr int kSteps = 600;

// Layers serve as matrix indices (below 32) and as shift counts for Box2D's 16-bit category bits,
// so a number used here has to stay below 16. Layer 11, for example, becomes bit 2048.
constexpr int kDefault = 0, kPlayer = 3, kEnemiesLayer = 7, kBulletsLayer = 10, kWall = 11;

enum class Kind { Enemy, Bullet, Pickup };

// Where mover i of its kind stands at step t: enemies close in on the player in a ring and
// breathe out again, bullets fly out from it and wrap, pickups drift towards it.
b2Vec2 PositionAt(Kind kind, int i, int t) {
    // The angle steps spread each kind over about one full circle: 150 * 0.0419, 300 * 0.0209 and
    // 200 * 0.0314 all come to roughly 6.28. The result depends on the arguments alone, so both
    // benchmarks see the same movement.
    const float fi = static_cast<float>(i), ft = static_cast<float>(t);
    switch (kind) {
        case Kind::Enemy: {
            const float angle = fi * 0.0419f + ft * 0.01f;
            // The sine is scaled to 0..1, which keeps the radius between 3 and 9. The wall faces
            // start at 10.5, so an enemy is never placed in a wall.
            const float radius = 3.0f + 6.0f * (0.5f + 0.5f * std::sin(ft * 0.02f + fi));
            return {radius * std::cos(angle), radius * std::sin(angle)};
        }
        case Kind::Bullet: {
            const float angle = fi * 0.0209f;
            // A bullet covers 12 units in 60 steps and then starts again at the centre: bullet 0
            // is at 10 on step 50 and at 0.2 on step 61. Since 12 lies beyond the wall faces,
            // bullets flying close to an axis also make and break wall contacts.
            const float along = std::fmod(ft * 0.2f + fi * 0.05f, 12.0f);
            return {along * std::cos(angle), along * std::sin(angle)};
        }
        case Kind::Pickup: {
            const float angle = fi * 0.0314f;
            // The radius shrinks from 10 to just above 0.5 and jumps back after 475 steps, so
            // within 600 steps each pickup wraps at least once.
            const float radius = 10.0f - std::fmod(ft * 0.02f + fi * 0.04f, 9.5f);
            return {radius * std::cos(angle), radius * std::sin(angle)};
        }
    }
    // Not reached for the three kinds; it gives the function a value on the path after the switch.
    return {0.0f, 0.0f};
}

// Centre and full size. A wall at 11 with thickness 1 has its inner face at 11 - 0.5 = 10.5.
struct Wall {
    b2Vec2 at;
    b2Vec2 size;
};
const Wall kWalls[] = {{{0, 11}, {24, 1}}, {{0, -11}, {24, 1}}, {{11, 0}, {1, 24}}, {{-11, 0}, {1, 24}}};

// Clears all 32 x 32 entries first, so that just the six pairs below can touch whatever the matrix
// starts with. Enemies are not paired with each other and may overlap freely.
platform::CollisionMatrix LevelMatrix() {
    platform::CollisionMatrix matrix;
    for (int a = 0; a < 32; ++a) {
        for (int b = 0; b < 32; ++b) matrix.SetCollides(a, b, false);
    }
    matrix.SetCollides(kPlayer, kDefault, true);
    matrix.SetCollides(kPlayer, kEnemiesLayer, true);
    matrix.SetCollides(kPlayer, kWall, true);
    matrix.SetCollides(kEnemiesLayer, kBulletsLayer, true);
    matrix.SetCollides(kEnemiesLayer, kWall, true);
    matrix.SetCollides(kBulletsLayer, kWall, true);
    return matrix;
}

// Counts enters and exits alike, for triggers and solid contacts: a pair that touches and parts
// adds 2 on each side, 4 in all. The pointer is followed without a check, so count has to be set
// before the first step.
struct ContactCounter : platform::Component, platform::ITriggerHandler, platform::ICollisionHandler {
    long* count = nullptr;
    void OnTriggerEnter(platform::Collider2D*) override { ++*count; }
    void OnTriggerExit(platform::Collider2D*) override { ++*count; }
    void OnCollisionEnter(const platform::Collision&) override { ++*count; }
    void OnCollisionExit(const platform::Collision&) override { ++*count; }
};

void BM_PlatformPhysicsStep(benchmark::State& state) {
    using namespace platform;
    Runtime runtime;
    long contacts = 0;
    // Every object hears its contacts, as the game's do.
    auto make = [&](const char* name, int layer, b2Vec2 at) {
        auto* object = GameObject::Create(name);
        object->SetLayer(layer);
        object->transform()->SetPosition({at.x, at.y, 0.0f});
        object->AddComponent<ContactCounter>()->count = &contacts;
        return object;
    };
    auto* player = make("Player", kPlayer, {0, 0});
    player->AddComponent<Body2D>()->freezeRotation = true;
    player->AddComponent<CircleCollider2D>()->radius = 0.3f;
    // Set before the first step, so that the first contacts are already filtered by it.
    Physics2D::SetCollisionMatrix(LevelMatrix());
    for (const Wall& wall : kWalls) {
        auto* object = make("Wall", kWall, wall.at);
        // Walls, like the pickups below, get a collider but no Body2D; the Box2D scene gives both
        // static bodies.
        object->AddComponent<BoxCollider2D>()->size = {wall.size.x, wall.size.y};
    }
    std::vector<Transform*> enemies, bullets, pickups;
    for (int i = 0; i < kEnemies; ++i) {
        auto* object = make("Enemy", kEnemiesLayer, PositionAt(Kind::Enemy, i, 0));
        object->AddComponent<Body2D>()->freezeRotation = true;
        object->AddComponent<BoxCollider2D>()->size = {0.5f, 0.5f};
        enemies.push_back(object->transform());
    }
    for (int i = 0; i < kBullets; ++i) {
        auto* object = make("Bullet", kBulletsLayer, PositionAt(Kind::Bullet, i, 0));
        object->AddComponent<Body2D>();
        auto* circle = object->AddComponent<CircleCollider2D>();
        circle->radius = 0.1f;
        circle->isTrigger = true;
        bullets.push_back(object->transform());
    }
    for (int i = 0; i < kPickups; ++i) {
        auto* object = make("Pickup", kDefault, PositionAt(Kind::Pickup, i, 0));
        auto* circle = object->AddComponent<CircleCollider2D>();
        circle->radius = 0.2f;
        circle->isTrigger = true;
        pickups.push_back(object->transform());
    }
    // The first step takes in the newly built scene outside the timing. Contacts it reports stay
    // in the total, as they do in the Box2D benchmark.
    runtime.Step();
    // Taken after the warm-up, so the "steps" counter shows how many physics steps the timed
    // frames really ran. The times are comparable per step only if it equals the iteration count.
    const int64_t firstStep = Physics2D::stepCount();

    // The objects were created at the positions of step 0, so the loop goes on from 1.
    int t = 1;
    for (auto _ : state) {
        auto place = [t](std::vector<Transform*>& list, Kind kind) {
            for (size_t i = 0; i < list.size(); ++i) {
                const b2Vec2 at = PositionAt(kind, static_cast<int>(i), t);
                list[i]->SetPosition({at.x, at.y, 0.0f});
            }
        };
        place(enemies, Kind::Enemy);
        place(bullets, Kind::Bullet);
        place(pickups, Kind::Pickup);
        runtime.Step();
        ++t;
    }
    benchmark::DoNotOptimize(contacts);
    state.counters["callbacks/step"] = static_cast<double>(contacts) / static_cast<double>(state.iterations());
    state.counters["steps"] = static_cast<double>(Physics2D::stepCount() - firstStep);
}
BENCHMARK(BM_PlatformPhysicsStep)->Iterations(kSteps)->Unit(benchmark::kMicrosecond);

// Box2D reports a pair once when it begins and once when it ends, so touching and parting adds 2
// here.
class CountingListener final : public b2ContactListener {
public:
    long contacts = 0;
    void BeginContact(b2Contact*) override { ++contacts; }
    void EndContact(b2Contact*) override { ++contacts; }
};

void BM_BareBox2DStep(benchmark::State& state) {
    b2World world(b2Vec2(0.0f, -9.81f));
    // Sleeping bodies are skipped by the solver, which would make the floor look cheaper than a
    // scene in full motion.
    world.SetAllowSleeping(false);
    CountingListener listener;
    world.SetContactListener(&listener);
    // Builds a body with one fixture. CreateFixture clones the shape, so one local shape can serve
    // many bodies and may go out of scope afterwards.
    auto body = [&](b2BodyType type, b2Vec2 at, const b2Shape& shape, bool sensor, int layer, uint16 mask) {
        b2BodyDef def;
        def.type = type;
        def.position = at;
        def.fixedRotation = true;
        // Cancels the world's gravity for this body, so that movement comes from the position
        // writes and from collisions.
        def.gravityScale = 0.0f;
        b2Body* made = world.CreateBody(&def);
        b2FixtureDef fixture;
        fixture.shape = &shape;
        fixture.isSensor = sensor;
        fixture.density = 1.0f;
        fixture.filter.categoryBits = static_cast<uint16>(1u << layer);
        fixture.filter.maskBits = mask;
        made->CreateFixture(&fixture);
        return made;
    };
    auto bit = [](int layer) { return static_cast<uint16>(1u << layer); };
    b2CircleShape playerShape;
    playerShape.m_radius = 0.3f;
    // Box2D's default filter lets two fixtures touch only if each one's mask holds the other's
    // category, so a pair has to be entered on both sides. The masks here repeat the pairs of
    // LevelMatrix.
    body(b2_dynamicBody, {0, 0}, playerShape, false, kPlayer, bit(kDefault) | bit(kEnemiesLayer) | bit(kWall));
    for (const Wall& wall : kWalls) {
        b2PolygonShape box;
        // SetAsBox takes half extents: a 24 x 1 wall is passed as 12 and 0.5, and the 0.5 enemy
        // box below as 0.25.
        box.SetAsBox(0.5f * wall.size.x, 0.5f * wall.size.y);
        body(b2_staticBody, wall.at, box, false, kWall, bit(kPlayer) | bit(kEnemiesLayer) | bit(kBulletsLayer));
    }
    std::vector<b2Body*> enemies, bullets, pickups;
    b2PolygonShape enemyShape;
    enemyShape.SetAsBox(0.25f, 0.25f);
    for (int i = 0; i < kEnemies; ++i) {
        enemies.push_back(body(b2_dynamicBody, PositionAt(Kind::Enemy, i, 0), enemyShape, false, kEnemiesLayer,
                               bit(kPlayer) | bit(kBulletsLayer) | bit(kWall)));
    }
    b2CircleShape bulletShape;
    bulletShape.m_radius = 0.1f;
    for (int i = 0; i < kBullets; ++i) {
        bullets.push_back(body(b2_dynamicBody, PositionAt(Kind::Bullet, i, 0), bulletShape, true, kBulletsLayer,
                               bit(kEnemiesLayer) | bit(kWall)));
    }
    b2CircleShape pickupShape;
    pickupShape.m_radius = 0.2f;
    for (int i = 0; i < kPickups; ++i) {
        // Static sensors still meet the player, because Box2D needs just one dynamic body in a
        // pair.
        pickups.push_back(body(b2_staticBody, PositionAt(Kind::Pickup, i, 0), pickupShape, true, kDefault, bit(kPlayer)));
    }
    world.Step(1.0f / 60.0f, 8, 3);

    int t = 1;
    for (auto _ : state) {
        auto place = [t](std::vector<b2Body*>& list, Kind kind) {
            // SetTransform has to run between steps, since the world is locked while it steps.
            for (size_t i = 0; i < list.size(); ++i) list[i]->SetTransform(PositionAt(kind, static_cast<int>(i), t), 0.0f);
        };
        place(enemies, Kind::Enemy);
        place(bullets, Kind::Bullet);
        place(pickups, Kind::Pickup);
        world.Step(1.0f / 60.0f, 8, 3);
        ++t;
    }
    benchmark::DoNotOptimize(listener.contacts);
    state.counters["contacts/step"] = static_cast<double>(listener.contacts) / static_cast<double>(state.iterations());
}
// The same fixed count as above, so that both averages cover the same stretch of movement, steps 1
// to 600.
BENCHMARK(BM_BareBox2DStep)->Iterations(kSteps)->Unit(benchmark::kMicrosecond);

}  // namespace

#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <optional>

#include "platform/compat/FloatMath.h"
#include "platform/log/Log.h"
#include "platform/physics/Collision.h"
#include "platform/physics/ContactHandlers.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/ShapeGeometry.h"
#include "platform/runtime/RequireMainThread.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"

namespace platform::detail {
namespace {

// A fixed step in accumulator units.
constexpr int64_t stepUnits = 1'000'000;
constexpr int32 velocityIterations = 8;
constexpr int32 positionIterations = 3;

b2BodyType ToBox2D(BodyType2D type) {
    switch (type) {
        case BodyType2D::Kinematic: return b2_kinematicBody;
        case BodyType2D::Static: return b2_staticBody;
        case BodyType2D::Dynamic: break;
    }
    return b2_dynamicBody;
}

ColliderLink* LinkOf(const b2Fixture* fixture) {
    return reinterpret_cast<ColliderLink*>(const_cast<b2Fixture*>(fixture)->GetUserData().pointer);
}

float AngleOf(const Quaternion& rotation) {
    // Most bodies never turn: every step reads their angle, so those skip the trigonometry.
    if (rotation.x == 0.0f && rotation.y == 0.0f && rotation.z == 0.0f) return 0.0f;
    const Vector3 right = rotation * Vector3::right();
    return FloatMath::Atan2(right.y, right.x);
}

Affine2D LocalAffine(const Transform& transform, AngleMemo& memo) {
    const Vector3 p = transform.localPosition();
    const Vector3 s = transform.localScale();
    const auto [cos, sin] = memo.Turn(transform.localRotation());
    return {cos * s.x, sin * s.x, -sin * s.y, cos * s.y, p.x, p.y};
}

// Whether the point projects onto the polygon's edge from vertex `edge` to the next.
bool BesideEdge(const b2PolygonShape& polygon, int32 edge, b2Vec2 point) {
    const b2Vec2 from = polygon.m_vertices[edge];
    const b2Vec2 along = polygon.m_vertices[edge + 1 < polygon.m_count ? edge + 1 : 0] - from;
    const float length = b2Dot(along, along);
    const float at = b2Dot(point - from, along);
    return length > 0.0f && at >= 0.0f && at <= length;
}

// Whether a circle certainly overlaps the shape (1), certainly misses it (-1), or lies too near
// its edge to tell (0), measured exactly in the shape's frame. Only the last asks Box2D's
// distance solver, which is several times dearer and decides the near cases as it always has.
// Far wider than the solver's rounding at these distances, so a call either way agrees with it.
float QuickMargin(b2Vec2 center, float reach) {
    return 1e-4f * (1.0f + std::fabs(center.x) + std::fabs(center.y) + std::fabs(reach));
}

// The quick tests' answer for a circle whose centre lies `distance` from the shape's core.
int QuickVerdict(float distance, b2Vec2 center, float reach) {
    const float margin = QuickMargin(center, reach);
    if (distance > reach + margin) return -1;
    if (distance < reach - margin) return 1;
    return 0;
}

int QuickOverlap(const b2Shape& shape, const b2Transform& transform, b2Vec2 center, float radius) {
    const b2Vec2 local = b2MulT(transform, center);
    const float reach = radius + shape.m_radius;
    const float margin = QuickMargin(center, reach);
    float distance = 0.0f;
    if (shape.GetType() == b2Shape::e_circle) {
        distance = b2Distance(local, static_cast<const b2CircleShape&>(shape).m_p);
    } else if (shape.GetType() == b2Shape::e_polygon) {
        const auto& polygon = static_cast<const b2PolygonShape&>(shape);
        float separation = -b2_maxFloat;
        int32 farthest = 0;
        for (int32 i = 0; i < polygon.m_count; ++i) {
            const float s = b2Dot(polygon.m_normals[i], local - polygon.m_vertices[i]);
            if (s > separation) separation = s, farthest = i;
        }
        if (separation > reach + margin) return -1;
        if (separation > 0.0f && BesideEdge(polygon, farthest, local)) {
            // The point is nearest the edge it lies farthest out from: the polygon lies wholly
            // behind the edge's line. The edge search below is dearer.
            distance = separation;
        } else if (separation > 0.0f) {
            // Outside a convex polygon the nearest point lies on one of its edges. The root of
            // the least square is the least root, to the bit.
            float squared = b2_maxFloat;
            for (int32 i = 0; i < polygon.m_count; ++i) {
                const b2Vec2 a = polygon.m_vertices[i];
                const b2Vec2 edge = polygon.m_vertices[i + 1 < polygon.m_count ? i + 1 : 0] - a;
                const float length = b2Dot(edge, edge);
                const float t = length > 0.0f ? std::clamp(b2Dot(local - a, edge) / length, 0.0f, 1.0f) : 0.0f;
                squared = std::min(squared, b2DistanceSquared(local, a + t * edge));
            }
            distance = std::sqrt(squared);
        }
    } else {
        return 0;
    }
    return QuickVerdict(distance, center, reach);
}

// The rectangle a polygon of four axis-aligned edges covers in its body's space, if it is one.
std::optional<b2AABB> LocalRectangle(const b2Shape& shape) {
    if (shape.GetType() != b2Shape::e_polygon) return std::nullopt;
    const auto& polygon = static_cast<const b2PolygonShape&>(shape);
    if (polygon.m_count != 4) return std::nullopt;
    for (int32 i = 0; i < 4; ++i) {
        const b2Vec2 a = polygon.m_vertices[i], b = polygon.m_vertices[(i + 1) % 4];
        if (a.x != b.x && a.y != b.y) return std::nullopt;
    }
    b2AABB local;
    local.lowerBound = local.upperBound = polygon.m_vertices[0];
    for (int32 i = 1; i < 4; ++i) {
        local.lowerBound = b2Min(local.lowerBound, polygon.m_vertices[i]);
        local.upperBound = b2Max(local.upperBound, polygon.m_vertices[i]);
    }
    return local;
}

// That rectangle in world space on an unturned body.
std::optional<b2AABB> UprightRectangle(const std::optional<b2AABB>& local, const b2Transform& transform) {
    if (!local || transform.q.s != 0.0f || transform.q.c != 1.0f) return std::nullopt;
    b2AABB rectangle;
    rectangle.lowerBound = local->lowerBound + transform.p;
    rectangle.upperBound = local->upperBound + transform.p;
    const bool sound = rectangle.lowerBound.x < rectangle.upperBound.x &&
                       rectangle.lowerBound.y < rectangle.upperBound.y && std::isfinite(rectangle.lowerBound.x) &&
                       std::isfinite(rectangle.lowerBound.y) && std::isfinite(rectangle.upperBound.x) &&
                       std::isfinite(rectangle.upperBound.y);
    return sound ? std::optional<b2AABB>(rectangle) : std::nullopt;
}

// QuickOverlap for an upright rectangle: the distance to its nearest point, which is the polygon's
// own to far within the margin.
inline int QuickOverlapRectangle(const b2AABB& rectangle, float skin, b2Vec2 center, float radius) {
    const float dx = std::max({rectangle.lowerBound.x - center.x, center.x - rectangle.upperBound.x, 0.0f});
    const float dy = std::max({rectangle.lowerBound.y - center.y, center.y - rectangle.upperBound.y, 0.0f});
    return QuickVerdict(std::sqrt(dx * dx + dy * dy), center, radius + skin);
}

// The grid cell of a coordinate already in cells, never below 0 (nor above the int range).
int32_t GridCellOf(float cells) {
    if (!(cells > 0.0f)) return 0;
    return cells < 1e9f ? static_cast<int32_t>(cells) : 1'000'000'000;
}

}  // namespace

Affine2D Affine2D::operator*(const Affine2D& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
            a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
}

bool AngleMemo::Same(const Quaternion& rotation) const {
    return _known && std::bit_cast<uint32_t>(rotation.x) == std::bit_cast<uint32_t>(_x) &&
           std::bit_cast<uint32_t>(rotation.y) == std::bit_cast<uint32_t>(_y) &&
           std::bit_cast<uint32_t>(rotation.z) == std::bit_cast<uint32_t>(_z) && std::bit_cast<uint32_t>(rotation.w) == std::bit_cast<uint32_t>(_w);
}

float AngleMemo::Angle(const Quaternion& rotation) {
    if (Same(rotation)) return _angle;
    _x = rotation.x, _y = rotation.y, _z = rotation.z, _w = rotation.w;
    _angle = AngleOf(rotation);
    _known = true;
    _turnKnown = false;
    return _angle;
}

std::pair<float, float> AngleMemo::Turn(const Quaternion& rotation) {
    const float angle = Angle(rotation);
    if (!_turnKnown) {
        _cos = FloatMath::Cos(angle);
        _sin = FloatMath::Sin(angle);
        _turnKnown = true;
    }
    return {_cos, _sin};
}

Placement2D PlacementOf(const Transform& transform) {
    AngleMemo once;
    return PlacementOf(transform, once);
}

Placement2D PlacementOf(const Transform& transform, AngleMemo& memo) {
    if (!transform.parent()) {
        const Vector3 p = transform.localPosition();
        return {p.x, p.y, memo.Angle(transform.localRotation())};
    }
    const Vector3 p = transform.position();
    return {p.x, p.y, memo.Angle(transform.rotation())};
}

PhysicsWorld::PhysicsWorld() : _world(std::make_unique<b2World>(b2Vec2(0.0f, -9.81f))), _matrix(CollisionMatrix::FromContent()) {
    _world->SetContactListener(this);
    _world->SetContactFilter(this);
    // Bodies moved by their transforms must be tested every step, whatever the solver thinks.
    _world->SetAllowSleeping(false);
    // Nothing here applies a force, so every body's stay zero and a step need not clear them:
    // that pass walks every body, the pools' switched-off ones too.
    _world->SetAutoClearForces(false);
    _hook = Runtime::Current().AddFrameHook(FrameHook::Physics, [this] { RunFrame(); });
}

PhysicsWorld::~PhysicsWorld() {
    _hook.Dispose();
    for (auto& collider : _colliders) collider->component->_link = nullptr;
    for (auto& body : _bodies) body->component->_link = nullptr;
    _world->SetContactListener(nullptr);
    _world.reset();
}

PhysicsWorld& PhysicsWorld::Current() {
    RequireMainThread("Physics");
    return Runtime::Current().Module<PhysicsWorld>();
}

PhysicsWorld* PhysicsWorld::TryCurrent() {
    Runtime* runtime = Runtime::TryCurrent();
    return runtime ? runtime->TryModule<PhysicsWorld>() : nullptr;
}

void PhysicsWorld::AddCollider(Collider2D& collider) {
    if (collider._link) return;
    Changed();
    auto link = std::make_unique<ColliderLink>();
    link->world = this;
    link->component = &collider;
    link->object = collider.gameObject();
    collider._link = link.get();
    _colliders.push_back(std::move(link));
    Attach(*collider._link);
}

void PhysicsWorld::RemoveCollider(Collider2D& collider) {
    ColliderLink* link = collider._link;
    if (!link) return;
    Changed();
    DestroyFixtures(*link);
    if (link->ownBody) _world->DestroyBody(link->ownBody);
    collider._link = nullptr;
    std::erase_if(_colliders, [link](const auto& entry) { return entry.get() == link; });
}

BodyLink& PhysicsWorld::LinkOf(Body2D& body) {
    if (body._link) return *body._link;
    Changed();
    auto link = std::make_unique<BodyLink>();
    link->world = this;
    link->component = &body;
    link->object = body.gameObject();
    link->placement = PlacementOf(*link->object->transform(), link->angle);
    link->type = body.bodyType;
    link->mass = body.mass;
    link->gravityScale = body.gravityScale;
    link->freezeRotation = body.freezeRotation;

    b2BodyDef def;
    def.type = ToBox2D(link->type);
    def.position.Set(link->placement.x, link->placement.y);
    def.angle = link->placement.angle;
    def.linearVelocity.Set(body._velocity.x, body._velocity.y);
    def.gravityScale = link->gravityScale;
    def.fixedRotation = link->freezeRotation;
    def.allowSleep = false;
    def.enabled = body.isActiveAndEnabled();
    link->enabled = def.enabled;
    def.userData.pointer = reinterpret_cast<uintptr_t>(link.get());
    link->body = _world->CreateBody(&def);

    body._link = link.get();
    _bodies.push_back(std::move(link));
    // Colliders below may have had another body, or one of their own, until now.
    MarkSubtreeStale(*body._link->object);
    return *body._link;
}

void PhysicsWorld::SetBodyEnabled(Body2D& body, bool enabled) {
    BodyLink& link = LinkOf(body);
    Changed();
    if (enabled) {
        link.placement = PlacementOf(*link.object->transform(), link.angle);
        link.body->SetTransform(b2Vec2(link.placement.x, link.placement.y), link.placement.angle);
    }
    if (link.body->IsEnabled() != enabled) link.body->SetEnabled(enabled);
    link.enabled = enabled;
}

void PhysicsWorld::RemoveBody(Body2D& body) {
    BodyLink* link = body._link;
    if (!link) return;
    Changed();
    const b2Vec2 velocity = link->body->GetLinearVelocity();
    body._velocity = {velocity.x, velocity.y};
    // Ends the contacts of the colliders still on it; they find their next body at the next step.
    _world->DestroyBody(link->body);
    for (auto& collider : _colliders) {
        if (collider->body != link) continue;
        collider->fixtures.clear();
        collider->body = nullptr;
        collider->attached = false;
        collider->attachStale = true;
    }
    body._link = nullptr;
    std::erase_if(_bodies, [link](const auto& entry) { return entry.get() == link; });
}

void PhysicsWorld::MarkSubtreeStale(GameObject& top) {
    for (Collider2D* collider : top.FindAllInChildren<Collider2D>(true)) {
        if (collider->_link) collider->_link->attachStale = true;
    }
}

b2Body* PhysicsWorld::MakeOwnBody(const Placement2D& placement) {
    b2BodyDef def;
    def.type = b2_staticBody;
    def.position.Set(placement.x, placement.y);
    def.angle = placement.angle;
    return _world->CreateBody(&def);
}

void PhysicsWorld::Attach(ColliderLink& collider) {
    std::vector<GameObject*> chain;
    Body2D* found = nullptr;
    for (GameObject* at = collider.object; at; at = at->parent()) {
        chain.push_back(at);
        if ((found = at->GetComponent<Body2D>())) break;
    }
    BodyLink* target = found ? &LinkOf(*found) : nullptr;
    collider.chain = std::move(chain);
    collider.attachStale = false;
    if (collider.attached && target == collider.body) return;

    DestroyFixtures(collider);
    if (collider.ownBody) {
        _world->DestroyBody(collider.ownBody);
        collider.ownBody = nullptr;
    }
    collider.body = target;
    if (!target) {
        collider.placement = PlacementOf(*collider.object->transform(), collider.angle);
        collider.ownBody = MakeOwnBody(collider.placement);
    }
    collider.layer = collider.object->layer();
    collider.isTrigger = collider.component->isTrigger;
    collider.attached = true;
    BuildFixtures(collider);
}

bool PhysicsWorld::ChainChanged(const ColliderLink& collider) const {
    const auto& chain = collider.chain;
    for (size_t i = 0; i + 1 < chain.size(); ++i) {
        if (chain[i]->parent() != chain[i + 1]) return true;
    }
    // Without a body the chain reaches the root; a new parent above it may bring one.
    return !collider.body && chain.back()->parent() != nullptr;
}

Affine2D PhysicsWorld::ShapePlacementOf(const ColliderLink& collider) const {
    // The body's frame has no scale, so the shape takes the scale of the body's object and the
    // local placements of the objects between it and the collider.
    const size_t top = collider.body ? collider.chain.size() - 1 : 0;
    const Vector3 scale = collider.chain[top]->transform()->lossyScale();
    Affine2D placement{scale.x, 0.0f, 0.0f, scale.y, 0.0f, 0.0f};
    if (collider.chainAngles.size() != collider.chain.size()) collider.chainAngles.assign(collider.chain.size(), AngleMemo());
    for (size_t i = top; i-- > 0;) placement = placement * LocalAffine(*collider.chain[i]->transform(), collider.chainAngles[i]);
    return placement;
}

bool PhysicsWorld::MakeShapes(ColliderLink& collider, const Affine2D& placement) {
    collider.rectanglesStale = true;
    _outline.circle = false;
    _outline.points.clear();
    collider.component->Outline(_outline);
    _circles.clear();
    _polygons.clear();
    if (_outline.circle) {
        const Vector2 center = placement.Apply(_outline.center);
        const float scale = std::max(std::hypot(placement.a, placement.b), std::hypot(placement.c, placement.d));
        const float radius = std::max(_outline.radius, 0.0f) * scale;
        if (!std::isfinite(radius) || !std::isfinite(center.x) || !std::isfinite(center.y)) return false;
        b2CircleShape circle;
        circle.m_p.Set(center.x, center.y);
        circle.m_radius = radius;
        _circles.push_back(circle);
        return true;
    }
    for (Vector2& point : _outline.points) point = placement.Apply(point);
    ConvexHullInto(_outline.points, 0.5f * b2_linearSlop, _hullWork, _hull);
    b2Vec2 corners[b2_maxPolygonVertices];
    ForEachConvexPiece(_hull, b2_maxPolygonVertices, _hullPiece, [&](std::span<const Vector2> piece) {
        for (size_t i = 0; i < piece.size(); ++i) corners[i].Set(piece[i].x, piece[i].y);
        b2PolygonShape polygon;
        polygon.Set(corners, static_cast<int32>(piece.size()));
        _polygons.push_back(polygon);
    });
    return !_polygons.empty();
}

void PhysicsWorld::BuildFixtures(ColliderLink& collider) {
    collider.shapePlacement = ShapePlacementOf(collider);
    collider.component->RememberShape();
    if (!MakeShapes(collider, collider.shapePlacement)) return;
    b2FixtureDef def;
    def.isSensor = collider.isTrigger;
    def.density = 1.0f;
    def.friction = 0.4f;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&collider);
    b2Body* body = collider.b2body();
    for (const auto& circle : _circles) {
        def.shape = &circle;
        collider.fixtures.push_back(body->CreateFixture(&def));
    }
    for (const auto& polygon : _polygons) {
        def.shape = &polygon;
        collider.fixtures.push_back(body->CreateFixture(&def));
    }
    _fixtureCount += collider.fixtures.size();
    collider.rectangles.reserve(collider.fixtures.size());
    KeepRoomForFixtures();
    if (collider.body) collider.body->massStale = true;
}

// The lists a step and a query fill grow here, as fixtures come, rather than inside a steady
// frame the first time it finds more than ever before: a query answers at most every fixture,
// and a step's contact events rarely outnumber the fixtures.
void PhysicsWorld::KeepRoomForFixtures() {
    if (_candidates.capacity() >= _fixtureCount) return;
    const size_t room = std::max<size_t>(64, 2 * _fixtureCount);
    _candidates.reserve(room);
    _candidateBits.reserve(room / 64 + 1);
    _overlapFound.reserve(room);
    _proxyBoxes.reserve(room);
    _cellOf.reserve(room);
    _gridItems.reserve(room);
    _gridBoxes.reserve(room);
    // A layer's grid has at most four cells a box, one more, and one past the end.
    _cellStart.reserve(4 * room + 64);
    _events.reserve(room / 2);
    _deliveryBuffer.reserve(room / 2);
}

void PhysicsWorld::DestroyFixtures(ColliderLink& collider) {
    if (collider.fixtures.empty()) return;
    b2Body* body = collider.b2body();
    // Each destruction ends the fixture's touching contacts through EndContact.
    for (b2Fixture* fixture : collider.fixtures) body->DestroyFixture(fixture);
    _fixtureCount -= collider.fixtures.size();
    collider.fixtures.clear();
    if (collider.body) collider.body->massStale = true;
}

void PhysicsWorld::Reshape(ColliderLink& collider, const Affine2D& placement) {
    collider.shapePlacement = placement;
    collider.component->RememberShape();
    const bool hasShape = MakeShapes(collider, placement);
    const size_t count = _circles.size() + _polygons.size();
    if (!hasShape || count != collider.fixtures.size()) {
        // A shape that appears, vanishes or changes its number of pieces cannot be kept in place.
        DestroyFixtures(collider);
        BuildFixtures(collider);
        return;
    }
    for (size_t i = 0; i < count; ++i) {
        b2Shape* shape = collider.fixtures[i]->GetShape();
        if (_outline.circle) *static_cast<b2CircleShape*>(shape) = _circles[i];
        else *static_cast<b2PolygonShape*>(shape) = _polygons[i];
    }
    // Moving the body onto itself refreshes its fixtures' broad-phase boxes; contacts stay.
    b2Body* body = collider.b2body();
    body->SetTransform(body->GetPosition(), body->GetAngle());
    if (collider.body) collider.body->massStale = true;
}

void PhysicsWorld::ApplyMass(BodyLink& link) {
    link.massStale = false;
    if (link.type != BodyType2D::Dynamic) return;
    b2Body* body = link.body;
    body->ResetMassData();
    b2MassData shape;
    body->GetMassData(&shape);
    // The mass is the component's whatever the shapes' area; the inertia scales with it.
    b2MassData mass;
    mass.mass = std::max(link.mass, 1e-4f);
    mass.center = shape.center;
    mass.I = 0.0f;
    const float offset = b2Dot(shape.center, shape.center);
    const float centralInertia = shape.I - shape.mass * offset;
    if (shape.mass > 0.0f && centralInertia > 0.0f) {
        const float inertia = centralInertia * (mass.mass / shape.mass) + mass.mass * offset;
        // Box2D refuses an inertia that rounds to nothing about the centre.
        if (inertia - mass.mass * offset > 0.0f) mass.I = inertia;
    }
    body->SetMassData(&mass);
}

void PhysicsWorld::SetMatrix(const CollisionMatrix& matrix) {
    Changed();
    _matrix = matrix;
    for (auto& collider : _colliders) {
        for (b2Fixture* fixture : collider->fixtures) fixture->Refilter();
    }
}

std::span<ColliderLink* const> PhysicsWorld::Overlap(Vector2 point, float radius, const ContactFilter& filter,
                                                     size_t limit) {
    std::vector<ColliderLink*>& found = _overlapFound;
    found.clear();
    radius = std::max(radius, 0.0f);
    // Box2D's own test counts shapes a hair apart as touching: the query's box reaches past the
    // circle by twice the quick test's margin, so such shapes are still tested, though the boxes
    // tested are the shapes' own.
    const float around = radius + 2.0f * QuickMargin(b2Vec2(point.x, point.y), radius);
    b2AABB box;
    box.lowerBound.Set(point.x - around, point.y - around);
    box.upperBound.Set(point.x + around, point.y + around);
    if (_indexedChanges != _changes || _indexedLayers != GameObject::LayerChanges()) IndexProxies();
    // The candidates are marked by their index: within a layer the boxes lie in creation order,
    // so a query of one layer reads them off in order, without sorting.
    uint64_t* bits = _candidateBits.data();
    uint32_t low = UINT32_MAX, high = 0, marks = 0, layersMarked = 0;
    const uint32_t layers = filter.useLayerMask ? static_cast<uint32_t>(filter.layerMask.value) : ~0u;
    for (uint32_t rest = layers; rest != 0; rest &= rest - 1) {
        const int layer = std::countr_zero(rest);
        if (!(_layersGridded >> layer & 1u)) {
            IndexLayer(layer);
            _layersGridded |= 1u << layer;
        }
        const LayerGrid& grid = _grids[static_cast<size_t>(layer)];
        const b2AABB* boxes = _gridBoxes.data();
        const uint32_t* items = _gridItems.data();
        const uint32_t marksBefore = marks;
        const auto mark = [&](uint32_t item) {
            if (!b2TestOverlap(boxes[item], box)) return;
            const uint32_t index = items[item];
            bits[index / 64] |= uint64_t{1} << (index % 64);
            low = std::min(low, index);
            high = std::max(high, index);
            ++marks;
        };
        for (uint32_t i = grid.largeStart; i < grid.largeEnd; ++i) mark(i);
        if (grid.columns != 0) {
            // Every box that meets the query has its centre within its half extents of it.
            const float left = (box.lowerBound.x - grid.reachX - grid.x0) * grid.inverseCell;
            const float right = (box.upperBound.x + grid.reachX - grid.x0) * grid.inverseCell;
            const float bottom = (box.lowerBound.y - grid.reachY - grid.y0) * grid.inverseCell;
            const float top = (box.upperBound.y + grid.reachY - grid.y0) * grid.inverseCell;
            if (right >= 0.0f && top >= 0.0f && left < static_cast<float>(grid.columns) &&
                bottom < static_cast<float>(grid.rows)) {
                const int32_t column0 = left > 0.0f ? static_cast<int32_t>(left) : 0;
                const int32_t column1 = std::min(GridCellOf(right), grid.columns - 1);
                const int32_t row0 = bottom > 0.0f ? static_cast<int32_t>(bottom) : 0;
                const int32_t row1 = std::min(GridCellOf(top), grid.rows - 1);
                for (int32_t row = row0; row <= row1; ++row) {
                    const uint32_t* starts = &_cellStart[grid.cellStart + static_cast<uint32_t>(row * grid.columns)];
                    for (uint32_t i = starts[column0]; i < starts[column1 + 1]; ++i) mark(i);
                }
            }
        }
        if (marks != marksBefore) ++layersMarked;
    }
    if (marks == 0) return found;

    b2CircleShape circle;
    circle.m_p.Set(point.x, point.y);
    circle.m_radius = radius;
    b2Transform identity;
    identity.SetIdentity();
    uint64_t last = 0;  // the order of the last find
    // Tests a candidate; false once the query has its fill.
    const auto consider = [&](uint32_t index) {
        if (found.size() >= limit) return false;
        const ProxyBox& candidate = _proxyBoxes[index];
        // Orders are unique to a collider, so an equal one is its own piece, which counts once.
        if (!found.empty() && candidate.order == last) return true;
        if (!filter.useTriggers && candidate.link->component->isTrigger) return true;
        const int quick = candidate.rectangle ? QuickOverlapRectangle(*candidate.rectangle, candidate.shape->m_radius,
                                                                      circle.m_p, radius)
                                              : QuickOverlap(*candidate.shape, candidate.placed, circle.m_p, radius);
        if (quick < 0 || (quick == 0 && !b2TestOverlap(candidate.shape, 0, &circle, 0, candidate.placed, identity))) {
            return true;
        }
        found.push_back(candidate.link);
        last = candidate.order;
        return true;
    };
    const uint32_t lowWord = low / 64, highWord = high / 64;
    if (layersMarked == 1) {
        // In creation order, so the query stops at its limit.
        bool going = true;
        for (uint32_t word = lowWord; word <= highWord && going; ++word) {
            for (uint64_t rest = bits[word]; rest != 0 && going; rest &= rest - 1)
                going = consider(word * 64 + static_cast<uint32_t>(std::countr_zero(rest)));
        }
    } else {
        // Layers interleave in creation order: their candidates are merged by it.
        _candidates.clear();
        for (uint32_t word = lowWord; word <= highWord; ++word) {
            for (uint64_t rest = bits[word]; rest != 0; rest &= rest - 1) {
                const uint32_t index = word * 64 + static_cast<uint32_t>(std::countr_zero(rest));
                _candidates.emplace_back(_proxyBoxes[index].order, index);
            }
        }
        std::sort(_candidates.begin(), _candidates.end(),
                  [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& candidate : _candidates) {
            if (!consider(candidate.second)) break;
        }
    }
    std::fill(bits + lowWord, bits + highWord + 1, uint64_t{0});
    return found;
}

void PhysicsWorld::IndexProxies() {
    // Each layer's boxes are gathered when a query first asks for the layer.
    _proxyBoxes.clear();
    _cellStart.clear();
    _gridItems.clear();
    _gridBoxes.clear();
    _layersGridded = 0;
    _indexedChanges = _changes;
    _indexedLayers = GameObject::LayerChanges();
}

void PhysicsWorld::IndexLayer(int layer) {
    // Each fixture's own box, as its body last placed it, rather than the tree's fattened one: a
    // shape lies within it, so a query tests fewer boxes and finds the same colliders. A fixture
    // of a disabled body has no box, as it is not in the tree.
    const auto begin = static_cast<uint32_t>(_proxyBoxes.size());
    for (const auto& collider : _colliders) {
        ColliderLink* link = collider.get();
        if (link->fixtures.empty() || link->object->layer() != layer) continue;
        const uint64_t order = link->component->creationOrder();
        if (link->rectanglesStale || link->rectangles.size() != link->fixtures.size()) {
            link->rectangles.clear();
            for (const b2Fixture* fixture : link->fixtures)
                link->rectangles.push_back(LocalRectangle(*fixture->GetShape()));
            link->rectanglesStale = false;
        }
        for (size_t k = 0; k < link->fixtures.size(); ++k) {
            const b2Fixture* fixture = link->fixtures[k];
            const b2Body* body = fixture->GetBody();
            if (!body->IsEnabled()) continue;
            const b2Transform& placed = body->GetTransform();
            _proxyBoxes.push_back({fixture->GetAABB(0), placed, fixture->GetShape(), link, order, layer,
                                   UprightRectangle(link->rectangles[k], placed)});
        }
    }
    // In creation order, which a query's answer follows (a collider's pieces side by side).
    // Colliders are listed as they came, so this is rarely more than a check.
    const auto byOrder = [](const ProxyBox& a, const ProxyBox& b) { return a.order < b.order; };
    const auto first = _proxyBoxes.begin() + begin;
    if (!std::is_sorted(first, _proxyBoxes.end(), byOrder)) std::sort(first, _proxyBoxes.end(), byOrder);
    _layerBegin[static_cast<size_t>(layer)] = begin;
    _layerEnd[static_cast<size_t>(layer)] = static_cast<uint32_t>(_proxyBoxes.size());
    // A bit for every box gathered; each query clears what it marked, so the bits are all clear.
    if (_candidateBits.size() < _proxyBoxes.size() / 64 + 1) _candidateBits.resize(_proxyBoxes.size() / 64 + 1, 0);
    _cellOf.resize(_proxyBoxes.size());

    const auto firstItem = static_cast<uint32_t>(_gridItems.size());
    PlaceLayer(layer);
    // The boxes beside the items, so a query scans them in one run instead of reading the list.
    _gridBoxes.resize(_gridItems.size());
    for (uint32_t k = firstItem; k < _gridItems.size(); ++k) _gridBoxes[k] = _proxyBoxes[_gridItems[k]].box;
}

void PhysicsWorld::PlaceLayer(int layer) {
    LayerGrid& grid = _grids[static_cast<size_t>(layer)];
    grid = LayerGrid{};
    const uint32_t begin = _layerBegin[static_cast<size_t>(layer)], end = _layerEnd[static_cast<size_t>(layer)];
    const auto items = static_cast<uint32_t>(_gridItems.size());
    grid.largeStart = grid.largeEnd = items;
    if (begin == end) return;
    // A few boxes are quicker tested one by one.
    constexpr uint32_t fewest = 16;
    const auto extentOf = [](const b2AABB& box) { return box.upperBound - box.lowerBound; };
    const auto finite = [](const b2AABB& box) {
        return std::isfinite(box.lowerBound.x) && std::isfinite(box.lowerBound.y) && std::isfinite(box.upperBound.x) &&
               std::isfinite(box.upperBound.y);
    };
    // Each box's cell, or `large` for a box tested by every query, so each is judged once.
    constexpr uint32_t large = UINT32_MAX;
    double sumX = 0.0, sumY = 0.0;
    uint32_t measured = 0;
    if (end - begin >= fewest) {
        for (uint32_t i = begin; i < end; ++i) {
            const b2AABB& box = _proxyBoxes[i].box;
            _cellOf[i] = finite(box) ? 0 : large;
            if (_cellOf[i] == large) continue;
            const b2Vec2 extent = extentOf(box);
            sumX += extent.x, sumY += extent.y;
            ++measured;
        }
    }
    if (measured < fewest) {
        for (uint32_t i = begin; i < end; ++i) _gridItems.push_back(i);
        grid.largeEnd = static_cast<uint32_t>(_gridItems.size());
        return;
    }
    const float meanX = static_cast<float>(sumX / measured), meanY = static_cast<float>(sumY / measured);
    const auto bucketed = [&](uint32_t i) { return _cellOf[i] != large; };
    float minX = b2_maxFloat, minY = b2_maxFloat, maxX = -b2_maxFloat, maxY = -b2_maxFloat, reachX = 0.0f,
          reachY = 0.0f;
    uint32_t count = 0;
    for (uint32_t i = begin; i < end; ++i) {
        const b2AABB& box = _proxyBoxes[i].box;
        const b2Vec2 extent = extentOf(box);
        if (!bucketed(i) || extent.x > 4.0f * meanX || extent.y > 4.0f * meanY) {
            _cellOf[i] = large;
            continue;
        }
        const b2Vec2 centre = box.GetCenter();
        minX = std::min(minX, centre.x), maxX = std::max(maxX, centre.x);
        minY = std::min(minY, centre.y), maxY = std::max(maxY, centre.y);
        reachX = std::max({reachX, centre.x - box.lowerBound.x, box.upperBound.x - centre.x});
        reachY = std::max({reachY, centre.y - box.lowerBound.y, box.upperBound.y - centre.y});
        ++count;
    }
    if (count < fewest) {
        for (uint32_t i = begin; i < end; ++i) _gridItems.push_back(i);
        grid.largeEnd = static_cast<uint32_t>(_gridItems.size());
        return;
    }
    // Room for the rounding of the query's own sums.
    const float scale = 1.0f + std::max({std::fabs(minX), std::fabs(maxX), std::fabs(minY), std::fabs(maxY)});
    grid.reachX = reachX * 1.001f + 1e-5f * scale;
    grid.reachY = reachY * 1.001f + 1e-5f * scale;
    float cell = 0.5f * std::max({meanX, meanY, 2e-3f});
    double columns = 0.0, rows = 0.0;
    for (;; cell *= 2.0f) {
        columns = std::floor(static_cast<double>(maxX - minX) / cell) + 1.0;
        rows = std::floor(static_cast<double>(maxY - minY) / cell) + 1.0;
        if (columns * rows <= 4.0 * count) break;
    }
    grid.x0 = minX, grid.y0 = minY, grid.inverseCell = 1.0f / cell;
    grid.columns = static_cast<int32_t>(columns), grid.rows = static_cast<int32_t>(rows);
    const auto cells = static_cast<uint32_t>(grid.columns * grid.rows);
    grid.cellStart = static_cast<uint32_t>(_cellStart.size());
    _cellStart.resize(_cellStart.size() + cells + 1, 0);
    uint32_t* start = &_cellStart[grid.cellStart];
    for (uint32_t i = begin; i < end; ++i) {
        if (!bucketed(i)) continue;
        const b2Vec2 centre = _proxyBoxes[i].box.GetCenter();
        const int32_t column = std::min(GridCellOf((centre.x - grid.x0) * grid.inverseCell), grid.columns - 1);
        const int32_t row = std::min(GridCellOf((centre.y - grid.y0) * grid.inverseCell), grid.rows - 1);
        _cellOf[i] = static_cast<uint32_t>(row * grid.columns + column);
        ++start[_cellOf[i] + 1];
    }
    start[0] = items;
    for (uint32_t c = 1; c <= cells; ++c) start[c] += start[c - 1];
    _gridItems.resize(items + count);
    for (uint32_t i = begin; i < end; ++i) {
        if (bucketed(i)) _gridItems[start[_cellOf[i]]++] = i;
    }
    // Each cell's start moved to its end, the next one's start.
    for (uint32_t c = cells; c > 0; --c) start[c] = start[c - 1];
    start[0] = items;
    grid.largeStart = static_cast<uint32_t>(_gridItems.size());
    for (uint32_t i = begin; i < end; ++i) {
        if (!bucketed(i)) _gridItems.push_back(i);
    }
    grid.largeEnd = static_cast<uint32_t>(_gridItems.size());
}

void PhysicsWorld::RunFrame() {
    const Runtime& runtime = Runtime::Current();
    // Box2D begins contacts even on steps of no length: a stopped clock must not step at all.
    if (runtime.timeScale() <= 0.0f) return;
    _accumulator += runtime.deltaMicros() * 60;
    int64_t steps = _accumulator / stepUnits;
    if (steps > Physics2D::maxStepsPerFrame) {
        steps = Physics2D::maxStepsPerFrame;
        _accumulator %= stepUnits;
    } else {
        _accumulator -= steps * stepUnits;
    }
    for (int64_t i = 0; i < steps; ++i) Step();
}

void PhysicsWorld::Step() {
    Changed();
    Sync();
    for (auto& body : _bodies) {
        if (!body->enabled) continue;
        body->positionBeforeStep = body->body->GetPosition();
        body->angleBeforeStep = body->body->GetAngle();
    }
    _world->Step(Physics2D::fixedDeltaTime, velocityIterations, positionIterations);
    Changed();
    ++_steps;
    WriteBack();
    Deliver();
}

void PhysicsWorld::Sync() {
    for (size_t i = 0; i < _bodies.size(); ++i) SyncBody(*_bodies[i]);
    for (size_t i = 0; i < _colliders.size(); ++i) SyncCollider(*_colliders[i]);
    for (auto& body : _bodies) {
        if (body->massStale) ApplyMass(*body);
    }
    // Pairs that the moves, re-filters and new fixtures made must have contacts before this step
    // collides them, or they would begin a step late.
    const_cast<b2ContactManager&>(_world->GetContactManager()).FindNewContacts();
}

void PhysicsWorld::SyncBody(BodyLink& link) {
    if (!link.enabled) return;
    const Body2D& body = *link.component;
    if (body.bodyType != link.type) {
        link.type = body.bodyType;
        link.body->SetType(ToBox2D(link.type));
        link.massStale = true;
    }
    if (body.gravityScale != link.gravityScale) {
        link.gravityScale = body.gravityScale;
        link.body->SetGravityScale(link.gravityScale);
    }
    if (body.freezeRotation != link.freezeRotation) {
        link.freezeRotation = body.freezeRotation;
        link.body->SetFixedRotation(link.freezeRotation);
        link.massStale = true;
    }
    if (body.mass != link.mass) {
        link.mass = body.mass;
        link.massStale = true;
    }
    const Transform& own = *link.object->transform();
    Placement2D placement;
    if (link.rotationKept && own.rotationKept() && own.turnChanges() == link.turnChanges) {
        // Only moved since: the angle is the one it had.
        const Vector3 p = own.parent() ? own.position() : own.localPosition();
        placement = {p.x, p.y, link.placement.angle};
    } else {
        placement = PlacementOf(own, link.angle);
    }
    link.rotationKept = own.rotationKept();
    link.turnChanges = own.turnChanges();
    if (placement != link.placement) {
        link.body->SetTransform(b2Vec2(placement.x, placement.y), placement.angle);
        link.placement = placement;
    }
}

void PhysicsWorld::SyncCollider(ColliderLink& collider) {
    const Transform& own = *collider.object->transform();
    bool still = collider.placedKept && own.worldKept() && own.worldChanges() == collider.placedChanges;
    // On its own object's body, or on none, a shape is placed by its object's scale alone.
    bool scaled = !collider.body || collider.chain.size() == 1;
    if (collider.attachStale || !collider.attached || ChainChanged(collider)) {
        Attach(collider);
        still = false;
        scaled = false;
    }
    const bool scaleStill =
        scaled && collider.scaleKept && own.scaleKept() && own.turnChanges() == collider.scaleChanges;
    const int layer = collider.object->layer();
    if (layer != collider.layer) {
        collider.layer = layer;
        for (b2Fixture* fixture : collider.fixtures) fixture->Refilter();
    }
    if (collider.component->isTrigger != collider.isTrigger) {
        // Box2D's sensor flag alone would neither end nor begin a contact.
        DestroyFixtures(collider);
        collider.isTrigger = collider.component->isTrigger;
        BuildFixtures(collider);
    } else if (still || scaleStill) {
        if (collider.component->ShapeChanged()) Reshape(collider, collider.shapePlacement);
    } else {
        const Affine2D placement = ShapePlacementOf(collider);
        if (placement != collider.shapePlacement || collider.component->ShapeChanged()) Reshape(collider, placement);
    }
    if (collider.ownBody && !still) {
        const Placement2D placement = PlacementOf(own, collider.angle);
        if (placement != collider.placement) {
            collider.ownBody->SetTransform(b2Vec2(placement.x, placement.y), placement.angle);
            collider.placement = placement;
        }
    }
    collider.placedKept = own.worldKept();
    collider.placedChanges = own.worldChanges();
    collider.scaleKept = own.scaleKept();
    collider.scaleChanges = own.turnChanges();
}

void PhysicsWorld::WriteBack() {
    for (auto& link : _bodies) {
        if (link->type == BodyType2D::Static || !link->enabled) continue;
        b2Body* body = link->body;
        const b2Vec2 position = body->GetPosition();
        const float angle = body->GetAngle();
        const bool moved = position.x != link->positionBeforeStep.x || position.y != link->positionBeforeStep.y;
        const bool turned = angle != link->angleBeforeStep;
        if (!moved && !turned) continue;
        Transform* transform = link->object->transform();
        if (moved) transform->SetPosition(Vector3(position.x, position.y, transform->position().z));
        if (turned) transform->SetRotation(Quaternion::Euler(0.0f, 0.0f, angle * 57.29578f));
        // What the transform holds now, rounding included, so the next step does not move the body.
        link->placement = PlacementOf(*transform, link->angle);
    }
}

bool PhysicsWorld::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    return _matrix.Collides(detail::LinkOf(a)->layer, detail::LinkOf(b)->layer);
}

namespace {

// Null once the object's last owner has let go (its destructor is running). Taken straight from
// the object's own weak reference, without the copy that weak_from_this() makes.
template <typename T>
std::shared_ptr<T> HoldContactPart(Object& object) {
    try {
        return std::static_pointer_cast<T>(object.shared_from_this());
    } catch (const std::bad_weak_ptr&) {
        return nullptr;
    }
}

}  // namespace

bool PhysicsWorld::SideOf(const ColliderLink& collider, ContactSide& side) const {
    side.collider = HoldContactPart<Collider2D>(*collider.component);
    side.object = HoldContactPart<GameObject>(*collider.object);
    if (collider.body) {
        side.body = HoldContactPart<Body2D>(*collider.body->component);
        if (collider.body->object != collider.object)
            side.bodyObject = HoldContactPart<GameObject>(*collider.body->object);
    }
    // A collider torn down by its destructor has no one left to tell.
    return side.collider && side.object;
}

void PhysicsWorld::Record(b2Contact* contact, bool begin) {
    const b2Fixture* fixtureA = contact->GetFixtureA();
    const b2Fixture* fixtureB = contact->GetFixtureB();
    const ColliderLink* a = detail::LinkOf(fixtureA);
    const ColliderLink* b = detail::LinkOf(fixtureB);
    // The side made first hears first, whatever order Box2D keeps the pair in.
    if (b->component->creationOrder() < a->component->creationOrder()) std::swap(a, b);
    if (a->fixtures.size() > 1 || b->fixtures.size() > 1) {
        // A collider of several pieces touches once, however many of its pieces touch.
        const auto key = std::less<const ColliderLink*>()(a, b) ? std::pair(a, b) : std::pair(b, a);
        int& count = _pairContacts[key];
        if (begin) {
            if (count++ > 0) return;
        } else {
            if (--count > 0) return;
            _pairContacts.erase(key);
        }
    }
    // Made in place: the list has room for a step's contacts, and moving an event costs as much
    // as making it.
    ContactEvent& event = _events.emplace_back();
    if (!SideOf(*a, event.a) || !SideOf(*b, event.b)) {
        _events.pop_back();
        return;
    }
    event.begin = begin;
    event.trigger = fixtureA->IsSensor() || fixtureB->IsSensor();
    if (begin && !event.trigger) {
        b2WorldManifold manifold;
        contact->GetWorldManifold(&manifold);
        const int32 count = std::min<int32>(contact->GetManifold()->pointCount, b2_maxManifoldPoints);
        for (int32 i = 0; i < count; ++i) event.points[static_cast<size_t>(i)] = {manifold.points[i].x, manifold.points[i].y};
        event.pointCount = static_cast<uint8_t>(count);
    }
}

void PhysicsWorld::Deliver() {
    // Handlers may end contacts (a collider destroyed at once): those are recorded for the next
    // step while this one delivers from the other list.
    auto events = std::move(_deliveryBuffer);
    events.clear();
    events.swap(_events);
    for (const auto& event : events) {
        DeliverSide(event, event.a, event.b);
        DeliverSide(event, event.b, event.a);
    }
    events.clear();
    if (events.capacity() > _deliveryBuffer.capacity()) _deliveryBuffer = std::move(events);
}

void PhysicsWorld::DeliverSide(const ContactEvent& event, const ContactSide& self, const ContactSide& other) {
    if (self.collider->IsDestroyed()) return;
    Collision collision;
    if (!event.trigger) {
        collision.collider = other.collider.get();
        collision.gameObject = other.bodyObject ? other.bodyObject.get() : other.object.get();
        collision.rigidbody = other.body.get();
        collision.otherCollider = self.collider.get();
        collision.points = std::span<const Vector2>(event.points.data(), event.pointCount);
    }
    SendTo(self.object.get(), event, other, collision);
    if (self.bodyObject) SendTo(self.bodyObject.get(), event, other, collision);
}

void PhysicsWorld::SendTo(GameObject* receiver, const ContactEvent& event, const ContactSide& other,
                          const Collision& collision) {
    if (!receiver || receiver->IsDestroyed()) return;
    // A component's class decides which handlers it has: found once, not at every contact. The
    // object keeps its components that have any, in order, until its list changes.
    if (receiver->_contactHearersAt != receiver->_componentChanges) {
        int count = 0;
        for (const auto& component : receiver->_components) {
            if (!component->_contactHandlersKnown) {
                component->_contactHandlersKnown = true;
                component->_triggerHandler = dynamic_cast<ITriggerHandler*>(component.get());
                component->_collisionHandler = dynamic_cast<ICollisionHandler*>(component.get());
            }
            if (!component->_triggerHandler && !component->_collisionHandler) continue;
            if (count >= 0 && count < static_cast<int>(receiver->_contactHearers.size()))
                receiver->_contactHearers[static_cast<size_t>(count++)] = component.get();
            else
                count = -1;
        }
        receiver->_contactHearerCount = count;
        receiver->_contactHearersAt = receiver->_componentChanges;
    }
    // The kept hearers, or, for an object with more, every component.
    const auto forEachHearer = [&](auto&& visit) {
        if (receiver->_contactHearerCount >= 0) {
            for (int i = 0; i < receiver->_contactHearerCount; ++i)
                visit(receiver->_contactHearers[static_cast<size_t>(i)]);
        } else {
            for (const auto& component : receiver->_components) visit(component.get());
        }
    };
    const auto hears = [trigger = event.trigger](const Component& component) {
        return trigger ? component._triggerHandler != nullptr : component._collisionHandler != nullptr;
    };
    const auto notify = [&](Component& target) {
        if (!target.isActiveAndEnabled()) return;
        try {
            if (event.trigger) {
                if (event.begin)
                    target._triggerHandler->OnTriggerEnter(other.collider.get());
                else
                    target._triggerHandler->OnTriggerExit(other.collider.get());
            } else {
                if (event.begin)
                    target._collisionHandler->OnCollisionEnter(collision);
                else
                    target._collisionHandler->OnCollisionExit(collision);
            }
        } catch (...) {
            Log::LogException(std::current_exception());
        }
    };
    // The receivers are chosen before any hears: a handler may add or remove components, and
    // each chosen one is held, so that one an earlier handler destroys is skipped, not freed.
    // A few fit here; more take the kept list (a delivery nested in a handler, a fresh one).
    constexpr size_t fewTargets = 4;
    std::array<Component*, fewTargets> few{};
    size_t count = 0;
    forEachHearer([&](Component* component) {
        if (component->IsDestroyed() || !hears(*component)) return;
        if (count < fewTargets) few[count] = component;
        ++count;
    });
    if (count == 0) return;
    if (count <= fewTargets) {
        std::array<std::shared_ptr<Component>, fewTargets> held;
        for (size_t i = 0; i < count; ++i) held[i] = few[i]->KeepAlive();
        for (size_t i = 0; i < count; ++i) notify(*held[i]);
        return;
    }
    auto targets = std::move(_targetBuffer);
    targets.clear();
    forEachHearer([&](Component* component) {
        if (!component->IsDestroyed() && hears(*component)) targets.push_back(component->KeepAlive());
    });
    for (const auto& target : targets) notify(*target);
    targets.clear();
    if (targets.capacity() > _targetBuffer.capacity()) _targetBuffer = std::move(targets);
}

}  // namespace platform::detail

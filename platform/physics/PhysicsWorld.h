#pragma once

// Internal to platform/physics: the Box2D world behind Physics2D, Body2D and the colliders. Code
// outside this folder includes those headers, none of which shows a Box2D type.

#include <array>
#include <box2d/box2d.h>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "platform/core/Subscription.h"
#include "platform/math/Quaternion.h"
#include "platform/physics/Body2D.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/CollisionMatrix.h"
#include "platform/physics/ContactFilter.h"

namespace platform {

class Component;
class GameObject;
class Transform;
struct Collision;

namespace detail {

// Where a transform stands in the plane: world position and the angle of its x axis in radians.
struct Placement2D {
    float x = 0.0f, y = 0.0f, angle = 0.0f;
    bool operator==(const Placement2D&) const = default;
};

// x' = a x + c y + tx, y' = b x + d y + ty.
struct Affine2D {
    float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f, tx = 0.0f, ty = 0.0f;
    Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Affine2D operator*(const Affine2D& o) const;
    bool operator==(const Affine2D&) const = default;
};

class PhysicsWorld;

// The last rotation whose plane angle (and its cosine and sine) was found, bit for bit, with
// those: a transform mostly keeps its rotation from step to step, and the trigonometry is dear.
struct AngleMemo {
    float Angle(const Quaternion& rotation);
    // The angle's cosine and sine.
    std::pair<float, float> Turn(const Quaternion& rotation);

private:
    bool Same(const Quaternion& rotation) const;
    float _x = 0.0f, _y = 0.0f, _z = 0.0f, _w = 1.0f;
    float _angle = 0.0f, _cos = 1.0f, _sin = 0.0f;
    bool _known = false, _turnKnown = false;
};

struct BodyLink {
    PhysicsWorld* world = nullptr;
    Body2D* component = nullptr;
    GameObject* object = nullptr;
    b2Body* body = nullptr;
    Placement2D placement;  // the transform's, as the body last took or wrote it
    BodyType2D type = BodyType2D::Dynamic;
    float mass = 1.0f;
    float gravityScale = 0.0f;
    bool freezeRotation = false;
    bool massStale = true;
    bool enabled = false;  // as the Box2D body is, read without reaching it
    b2Vec2 positionBeforeStep{0.0f, 0.0f};
    float angleBeforeStep = 0.0f;
    AngleMemo angle;
    // The transform's world rotation as the placement's angle was taken: while it is kept with
    // the same count, the angle stands and a move reads the position alone.
    bool rotationKept = false;
    uint64_t turnChanges = 0;
};

struct ColliderLink {
    PhysicsWorld* world = nullptr;
    Collider2D* component = nullptr;
    GameObject* object = nullptr;
    BodyLink* body = nullptr;  // nullptr: the collider has ownBody
    b2Body* ownBody = nullptr;
    std::vector<b2Fixture*> fixtures;
    // Per fixture, the rectangle its shape covers on its body when it is one of four axis-aligned
    // edges; made again after the shapes are.
    std::vector<std::optional<b2AABB>> rectangles;
    bool rectanglesStale = true;
    // The collider's object and its ancestors up to the body's object, or up to the root without
    // a body: a change of parent anywhere along it may change the body.
    std::vector<GameObject*> chain;
    // One per object of the chain, for the local turns between the collider and its body.
    mutable std::vector<AngleMemo> chainAngles;
    AngleMemo angle;  // of ownBody's placement
    Affine2D shapePlacement;  // from the collider's own space into its body's
    Placement2D placement;    // of ownBody
    int layer = 0;
    bool isTrigger = false;
    bool attached = false;     // has a body, its own or a Body2D's
    bool attachStale = false;  // a body above may have come or gone
    // The object's transform as the last step placed the collider: when it is still kept with
    // the same count of changes, nothing the placement reads has moved since.
    bool placedKept = false;
    uint64_t placedChanges = 0;
    // The same for its object's world scale, which alone places a shape on the object's own body.
    bool scaleKept = false;
    uint64_t scaleChanges = 0;
    b2Body* b2body() const { return body ? body->body : ownBody; }
};

// One side of a buffered contact, held strongly so it can be delivered after its collider is gone.
struct ContactSide {
    std::shared_ptr<Collider2D> collider;
    std::shared_ptr<GameObject> object;
    std::shared_ptr<Body2D> body;
    // Null when the body is on the collider's own object.
    std::shared_ptr<GameObject> bodyObject;
};

struct ContactEvent {
    bool begin = false;
    bool trigger = false;
    ContactSide a, b;
    std::array<Vector2, b2_maxManifoldPoints> points{};
    uint8_t pointCount = 0;
};

// The runtime module that owns the Box2D world, made when physics is first used.
class PhysicsWorld final : private b2ContactListener, private b2ContactFilter {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    static PhysicsWorld& Current();
    static PhysicsWorld* TryCurrent();

    void AddCollider(Collider2D& collider);
    void RemoveCollider(Collider2D& collider);
    BodyLink& LinkOf(Body2D& body);
    void SetBodyEnabled(Body2D& body, bool enabled);
    void RemoveBody(Body2D& body);

    // The colliders the circle touches, in creation order, at most `limit` of them (the first
    // ones); valid until the next query.
    std::span<ColliderLink* const> Overlap(Vector2 point, float radius, const ContactFilter& filter,
                                           size_t limit = SIZE_MAX);

    const CollisionMatrix& matrix() const { return _matrix; }
    void SetMatrix(const CollisionMatrix& matrix);
    int64_t stepCount() const { return _steps; }

    // The frame's Physics step.
    void RunFrame();

private:
    void Step();
    void Sync();
    void SyncBody(BodyLink& body);
    void SyncCollider(ColliderLink& collider);
    void WriteBack();
    void Deliver();

    void Attach(ColliderLink& collider);
    bool ChainChanged(const ColliderLink& collider) const;
    Affine2D ShapePlacementOf(const ColliderLink& collider) const;
    void BuildFixtures(ColliderLink& collider);
    void DestroyFixtures(ColliderLink& collider);
    void KeepRoomForFixtures();
    void Reshape(ColliderLink& collider, const Affine2D& placement);
    // Box2D shapes of the collider in its body's space; false when it has no area.
    bool MakeShapes(ColliderLink& collider, const Affine2D& placement);
    void ApplyMass(BodyLink& body);
    void MarkSubtreeStale(GameObject& top);
    b2Body* MakeOwnBody(const Placement2D& placement);

    void BeginContact(b2Contact* contact) override { Record(contact, true); }
    void EndContact(b2Contact* contact) override { Record(contact, false); }
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    void Record(b2Contact* contact, bool begin);
    bool SideOf(const ColliderLink& collider, ContactSide& side) const;
    void DeliverSide(const ContactEvent& event, const ContactSide& self, const ContactSide& other);
    void SendTo(GameObject* receiver, const ContactEvent& event, const ContactSide& other, const Collision& collision);

    std::unique_ptr<b2World> _world;
    CollisionMatrix _matrix;
    std::vector<std::unique_ptr<BodyLink>> _bodies;
    std::vector<std::unique_ptr<ColliderLink>> _colliders;
    std::vector<ContactEvent> _events;
    // The lists a delivery works through, kept between steps so that a steady step allocates
    // nothing; a delivery nested in a handler takes fresh ones.
    std::vector<ContactEvent> _deliveryBuffer;
    std::vector<std::shared_ptr<Component>> _targetBuffer;
    // Contacts per collider pair, for colliders made of several fixtures.
    std::map<std::pair<const ColliderLink*, const ColliderLink*>, int> _pairContacts;
    int64_t _accumulator = 0;  // scaled time in 1/60 000 000 s, so a fixed step is exactly 1 000 000
    int64_t _steps = 0;
    ColliderOutline _outline;
    std::vector<b2CircleShape> _circles;
    std::vector<b2PolygonShape> _polygons;
    // The hull's working lists, kept so that a reshape allocates nothing.
    std::vector<Vector2> _hullWork, _hull, _hullPiece;
    // A query's candidates: a bit per box; for a query of several layers,
    // their candidates beside their creation orders, so sorting them reads no collider.
    std::vector<uint64_t> _candidateBits;
    std::vector<std::pair<uint64_t, uint32_t>> _candidates;
    std::vector<ColliderLink*> _overlapFound;
    // The fixtures' boxes grouped by their objects' layers, as of the last change to the world or
    // to any layer, each layer gathered when a query first asks for it: a query tests the boxes
    // of its own layers, where Box2D's tree walks every body near the point. Each keeps what a
    // query reads of its fixture (bodies only move within a change), so a query walks this list
    // and the shapes alone.
    struct ProxyBox {
        b2AABB box;
        b2Transform placed;
        const b2Shape* shape;
        ColliderLink* link;
        uint64_t order;
        int layer;
        // An unturned rectangle (most colliders are), tested by its corners in world space
        // without the polygon's edge walk.
        std::optional<b2AABB> rectangle;
    };
    // A layer's boxes bucketed by the cell of their centres, so a query looks at the cells near
    // it instead of every box. A box far larger than the rest goes to the layer's list of large
    // ones, always tested, so that it does not widen every query.
    struct LayerGrid {
        float x0 = 0.0f, y0 = 0.0f, inverseCell = 0.0f;
        float reachX = 0.0f, reachY = 0.0f;  // the largest half extents of the bucketed boxes
        int32_t columns = 0, rows = 0;
        uint32_t cellStart = 0;                 // into _cellStart, columns * rows + 1 entries
        uint32_t largeStart = 0, largeEnd = 0;  // into _gridItems
    };
    void IndexProxies();
    void IndexLayer(int layer);
    void PlaceLayer(int layer);
    void Changed() { ++_changes; }
    std::vector<ProxyBox> _proxyBoxes;
    // Each gridded layer's run of _proxyBoxes.
    std::array<uint32_t, 32> _layerBegin{}, _layerEnd{};
    std::array<LayerGrid, 32> _grids{};
    std::vector<uint32_t> _cellStart, _gridItems, _cellOf;
    std::vector<b2AABB> _gridBoxes;  // the box of each of _gridItems
    uint64_t _changes = 1;
    uint64_t _indexedChanges = 0;
    uint64_t _indexedLayers = 0;
    uint32_t _layersGridded = 0;  // the layers whose grids are made since the last index
    size_t _fixtureCount = 0;
    Subscription _hook;
};

Placement2D PlacementOf(const Transform& transform);
// The same, with the angle found through the memo.
Placement2D PlacementOf(const Transform& transform, AngleMemo& memo);

}  // namespace detail
}  // namespace platform

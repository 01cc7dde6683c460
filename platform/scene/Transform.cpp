/*
 * Works out world matrix, rotation and scale from the local values by recursing up the parents,
 * and keeps the results until InvalidateWorld drops them down the subtree. World setters convert
 * into the parent's space and store local values. Hierarchy calls go through the GameObject, which
 * holds the parent and children.
 */
#include "platform/scene/Transform.h"

#include <cmath>
#include <limits>

#include "platform/Exceptions.h"
#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"

namespace platform {
namespace {

// Gives 0 for a zero divisor, so a parent scaled to 0 on an axis yields a local scale of 0 there
// rather than infinity or NaN.
float SafeDivide(float value, float by) { return by == 0.0f ? 0.0f : value / by; }

}  // namespace

Transform::~Transform() = default;

void Transform::CopyPlacementFrom(const Transform& other) {
    SetLocalPosition(other.localPosition());
    _localRotation = other._localRotation;
    _localScale = other._localScale;
    // Rotation and scale were written straight to their fields, so what was kept from the old ones
    // must be dropped here.
    InvalidateWorld();
}

// Drops kept world values here and below. A move alone leaves rotation, scale and the matrix axes
// standing. The early return is sound because a transform keeps a value only while its parent
// keeps it too: nothing kept here means nothing kept beneath. A repeated call before any new read
// therefore stops at once and leaves the counters alone.
void Transform::InvalidateWorld(bool moveOnly) {
    const bool turnsKept = !moveOnly && (_rotationKept || _scaleKept || _axesKept);
    if (!_worldKept && !turnsKept) return;
    if (_worldKept) {
        _worldKept = false;
        ++_worldChanges;
    }
    if (turnsKept) {
        _rotationKept = _scaleKept = _axesKept = false;
        ++_turnChanges;
    }
    if (_gameObject)
        for (const auto& child : _gameObject->_children) child->_transform->InvalidateWorld(moveOnly);
}

Matrix4x4 Transform::localToWorldMatrix() const {
    if (_worldKept) return _world;
    const Vector3 at = localPosition();
    Transform* up = parent();
    Matrix4x4 world;
    if (!up) {
        if (_axesKept) {
            // Only the position has changed since _world was made, so its axes are reused and just
            // the position column is replaced.
            world = _world;
            world.m[3][0] = at.x, world.m[3][1] = at.y, world.m[3][2] = at.z, world.m[3][3] = 1.0f;
        } else {
            world = Matrix4x4::TRS(at, _localRotation, _localScale);
        }
    } else {
        const Matrix4x4 above = up->localToWorldMatrix();
        // After moves alone the axes stand: the parent's axes times this one's, which its
        // position does not enter. Only the position column is made again, as the product makes
        // it. A parent's position enters the axes only as a product with zero, which adds nothing
        // unless the position is not finite.
        if (_axesKept && std::isfinite(above.m[3][0]) && std::isfinite(above.m[3][1]) && std::isfinite(above.m[3][2])) {
            world = _world;
            above.TimesColumn({at.x, at.y, at.z, 1.0f}, world.m[3]);
        } else {
            world = above * Matrix4x4::TRS(at, _localRotation, _localScale);
        }
    }
    // Kept only if the parent's matrix is kept; otherwise InvalidateWorld would stop at the parent
    // and leave this one stale. The recursive call above has already had its chance to set the
    // parent's flag.
    if (KeepsWorldMatrix() && (!up || up->_worldKept)) {
        _world = world;
        _worldKept = _axesKept = true;
        _inverseKept = false;
    }
    return world;
}

void Transform::SetPosition(Vector3 world) {
    Transform* up = parent();
    SetLocalPosition(up ? up->InverseTransformPoint(world) : world);
}

Matrix4x4 Transform::worldToLocalMatrix() const {
    if (_worldKept && _inverseKept) return _worldInverse;
    const Matrix4x4 inverse = localToWorldMatrix().inverse();
    // Tested again because localToWorldMatrix() may just have kept the matrix. The inverse is
    // valid only alongside it.
    if (_worldKept) {
        _worldInverse = inverse;
        _inverseKept = true;
    }
    return inverse;
}

Quaternion Transform::rotation() const {
    if (_rotationKept) return _worldRotation;
    Transform* up = parent();
    const Quaternion world = up ? up->rotation() * _localRotation : _localRotation;
    if (KeepsWorldMatrix() && (!up || up->_rotationKept)) {
        _worldRotation = world;
        _rotationKept = true;
    }
    return world;
}

void Transform::SetRotation(const Quaternion& world) {
    Transform* up = parent();
    // Since world = parent * local, the parent's inverse goes on the left.
    SetLocalRotation(up ? Quaternion::Inverse(up->rotation()) * world : world);
}

Vector3 Transform::lossyScale() const {
    if (_scaleKept) return _worldScale;
    Transform* up = parent();
    // Multiplies axis by axis and ignores rotation: a parent scale of (2, 1, 1) and a local (3, 1,
    // 1) give (6, 1, 1).
    const Vector3 world = up ? Vector3::Scale(up->lossyScale(), _localScale) : _localScale;
    if (KeepsWorldMatrix() && (!up || up->_scaleKept)) {
        _worldScale = world;
        _scaleKept = true;
    }
    return world;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    GameObject* object = gameObject();
    GameObject* parentObject = newParent ? newParent->gameObject() : nullptr;
    // Read before the move, while the old parent still determines them. If MoveTo refuses, nothing
    // is written back.
    Vector3 worldPosition = position();
    Quaternion worldRotation = rotation();
    Vector3 worldScale = lossyScale();
    if (!object->MoveTo(parentObject, -1)) return;
    if (!worldPositionStays) return;
    SetPosition(worldPosition);
    SetRotation(worldRotation);
    // World scale 2 under a parent scale of 4 becomes local 0.5.
    Vector3 parentScale = newParent ? newParent->lossyScale() : Vector3::one();
    SetLocalScale({SafeDivide(worldScale.x, parentScale.x), SafeDivide(worldScale.y, parentScale.y),
                   SafeDivide(worldScale.z, parentScale.z)});
}

Transform* Transform::root() const {
    GameObject* at = gameObject();
    while (at->_parent) at = at->_parent;
    return at->transform();
}

int Transform::childCount() const { return gameObject()->childCount(); }

Transform* Transform::GetChild(int index) const { return gameObject()->GetChild(index)->transform(); }

// Takes the first child of each name and never backtracks: if two children are called "a" and only
// the second holds "b", "a/b" gives null. An empty name returns this transform.
Transform* Transform::Find(std::string_view name) const {
    // "a/b" walks down through direct children.
    GameObject* at = gameObject();
    while (!name.empty()) {
        size_t slash = name.find('/');
        std::string_view part = name.substr(0, slash);
        GameObject* next = nullptr;
        for (const auto& child : at->_children) {
            if (child->name == part) {
                next = child.get();
                break;
            }
        }
        if (!next) return nullptr;
        at = next;
        // Without this stop, npos + 1 would wrap to 0 and the last part would be searched for
        // again one level down.
        if (slash == std::string_view::npos) break;
        name.remove_prefix(slash + 1);
    }
    return at->transform();
}

// The climb starts at this object, so a transform counts as a child of itself.
bool Transform::IsChildOf(const Transform* ancestor) const {
    if (!ancestor) return false;
    for (const GameObject* at = gameObject(); at; at = at->_parent) {
        if (at->transform() == ancestor) return true;
    }
    return false;
}

int Transform::GetSiblingIndex() const { return gameObject()->SiblingIndex(); }

void Transform::SetSiblingIndex(int index) { gameObject()->SetSiblingIndex(index); }

void Transform::SetAsLastSibling() { gameObject()->SetSiblingIndex(std::numeric_limits<int>::max()); }

void Transform::DestroyDeferred() { Log::Error("Can't destroy a Transform: destroy its GameObject instead."); }

void Transform::DestroyImmediately() { DestroyDeferred(); }

}  // namespace platform

#pragma once

#include <cstring>
#include <string_view>

#include "platform/math/Matrix4x4.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Object.h"

namespace platform {

class GameObject;
class SceneManager;

// An object's placement: local position, rotation and scale relative to its parent, and the
// world values computed through the parent chain. The hierarchy itself (parent, children and
// their order) is the GameObject's; the calls here are the usual way to reach it.
class Transform : public Object {
public:
    static constexpr ObjectKind StaticKind = ObjectKind::Transform;

    Transform() = default;
    Transform(const Transform&) = delete;
    ~Transform() override;
    ObjectKind kind() const override { return ObjectKind::Transform; }

    // Throws MissingReferenceException once the object is destroyed.
    GameObject* gameObject() const {
        if (IsDestroyed() || !_gameObject) [[unlikely]]
            ThrowDestroyed(*this);
        return _gameObject;
    }

    // A write of the very bits already held changes nothing, so it keeps the world matrix.
    virtual Vector3 localPosition() const { return _localPosition; }
    virtual void SetLocalPosition(Vector3 value) {
        if (SameBits(_localPosition, value)) return;
        _localPosition = value;
        InvalidateWorld(true);
    }
    Quaternion localRotation() const { return _localRotation; }
    void SetLocalRotation(const Quaternion& value) {
        if (SameBits(_localRotation, value)) return;
        _localRotation = value;
        InvalidateWorld();
    }
    Vector3 localScale() const { return _localScale; }
    void SetLocalScale(Vector3 value) {
        if (SameBits(_localScale, value)) return;
        _localScale = value;
        InvalidateWorld();
    }
    Vector3 localEulerAngles() const { return _localRotation.eulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }

    // A kept matrix is read in place rather than copied out whole.
    Vector3 position() const { return _worldKept ? _world.GetPosition() : localToWorldMatrix().GetPosition(); }
    void SetPosition(Vector3 world);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& world);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    // The product of the scales up the chain, componentwise.
    Vector3 lossyScale() const;
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }
    Vector3 forward() const { return rotation() * Vector3::forward(); }
    void Translate(Vector3 worldOffset) { SetPosition(position() + worldOffset); }

    Matrix4x4 localToWorldMatrix() const;
    // Grows each time a kept world matrix is let go, as a change here or above lets it go. A
    // reader that saw the matrix kept and finds it kept with the same count knows that nothing
    // of the placement, nor of any ancestor's, changed in between.
    uint64_t worldChanges() const { return _worldChanges; }
    bool worldKept() const { return _worldKept; }
    // The same for the world scale (and rotation): it is let go by anything but a move.
    uint64_t turnChanges() const { return _turnChanges; }
    bool scaleKept() const { return _scaleKept; }
    bool rotationKept() const { return _rotationKept; }
    // Whether this is a RectTransform, without a dynamic_cast: interface layout asks it of every
    // element and its parents each frame.
    bool isRectTransform() const { return _isRect; }
    Matrix4x4 worldToLocalMatrix() const;
    Vector3 TransformPoint(Vector3 local) const { return localToWorldMatrix().MultiplyPoint(local); }
    Vector3 InverseTransformPoint(Vector3 world) const { return worldToLocalMatrix().MultiplyPoint(world); }
    Vector3 TransformDirection(Vector3 local) const { return rotation() * local; }
    Vector3 InverseTransformDirection(Vector3 world) const { return Quaternion::Inverse(rotation()) * world; }

    // Inline, defined with GameObject: every world value walks it.
    inline Transform* parent() const;
    // With worldPositionStays the world placement is kept, else the local values. A null parent
    // makes the object a root of its scene.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root() const;
    int childCount() const;
    // Throws ArgumentOutOfRangeException outside [0, childCount).
    Transform* GetChild(int index) const;
    // A direct child by name, or nullptr.
    Transform* Find(std::string_view name) const;
    bool IsChildOf(const Transform* ancestor) const;

    // The place among the parent's children (or among the scene's roots).
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    void DestroyDeferred() override;
    void DestroyImmediately() override;

    // Takes over the other's local placement (and, between rect transforms, the rect settings).
    virtual void CopyPlacementFrom(const Transform& other);

protected:
    Vector3 storedLocalPosition() const { return _localPosition; }
    void StoreLocalPosition(Vector3 value) {
        _localPosition = value;
        InvalidateWorld(true);
    }
    // A rect transform's placement follows its parent's rectangle and its own public fields, which
    // change without a call here: neither it nor anything below it keeps its world matrix.
    virtual bool KeepsWorldMatrix() const { return true; }

private:
    friend class GameObject;
    friend class SceneManager;

    // The world matrix is kept from one read to the next until this transform's placement or its
    // place in the hierarchy changes, or an ancestor's does; the world rotation and scale, and the
    // matrix's axes, until anything but a position changes. A kept value always has a kept one
    // above it, so a subtree whose top keeps nothing has nothing kept below it.
    void InvalidateWorld(bool moveOnly = false);
    template <typename T>
    static bool SameBits(const T& a, const T& b) {
        static_assert(sizeof(T) % sizeof(float) == 0, "only floats, no padding");
        return std::memcmp(&a, &b, sizeof(T)) == 0;
    }

    GameObject* _gameObject = nullptr;
    Vector3 _localPosition;
    Quaternion _localRotation;
    Vector3 _localScale = Vector3::one();
    mutable Matrix4x4 _world;
    // Objects below ask these at every move: the inverse is kept with the world matrix, the world
    // rotation and scale through moves.
    mutable Matrix4x4 _worldInverse;
    mutable Quaternion _worldRotation;
    mutable Vector3 _worldScale;
    mutable bool _worldKept = false;
    mutable bool _inverseKept = false, _rotationKept = false, _scaleKept = false;
    // The world matrix's three axis columns, in _world, kept through moves like the rotation.
    mutable bool _axesKept = false;
    uint64_t _worldChanges = 0;
    uint64_t _turnChanges = 0;

protected:
    bool _isRect = false;
};

}  // namespace platform

// Transform::parent()'s definition, wherever a transform is used.
#include "platform/scene/GameObject.h"

#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace platform {

// What an object is, for code that walks assets without knowing their classes.
enum class ObjectKind : uint8_t { Other, SceneObject, Transform, ScriptComponent, DataAsset, RenderTexture };

// Throws MissingReferenceException "The object of type '{typeName}' has been destroyed.".
[[noreturn]] void ThrowDestroyed(const std::string& typeName);
class Object;
// The same for the object, out of line so that the checks that may throw it stay small.
[[noreturn]] void ThrowDestroyed(const Object& object);

// The base of scene objects, components and assets. Objects always live in shared storage, so a
// destroyed one stays readable for whoever still holds it; IsDestroyed() tells, and the platform's
// calls on it throw MissingReferenceException. Copies carry no identity: a copy is a new object.
class Object : public std::enable_shared_from_this<Object> {
public:
    static constexpr ObjectKind StaticKind = ObjectKind::Other;

    virtual ~Object() = default;
    Object& operator=(const Object&) = delete;

    bool IsDestroyed() const { return _destroyed; }
    int64_t GetInstanceID() const { return _instanceId; }
    virtual ObjectKind kind() const { return ObjectKind::Other; }
    // The class's short name: the registered type name, else the C++ class name.
    virtual std::string TypeName() const;

    // Throws MissingReferenceException "The object of type '{T}' has been destroyed.".
    void ThrowIfDestroyed() const {
        if (_destroyed) [[unlikely]]
            ThrowDestroyed(*this);
    }

    // Destroy takes effect at the end of the frame; until then the object is live and not null.
    // A second call does nothing. DestroyNow tears down at once.
    static void Destroy(Object* target);
    static void DestroyNow(Object* target);

protected:
    Object();
    Object(const Object&) : Object() {}
    // Ends the object's life: handles read null from here on.
    void MarkDestroyed() { _destroyed = true; }
    virtual void DestroyDeferred() { DestroyImmediately(); }
    virtual void DestroyImmediately() { MarkDestroyed(); }

private:
    friend class GameObject;
    friend class SceneManager;

    bool _destroyed = false;
    int64_t _instanceId;
};

// The demangled class name without its namespaces.
std::string ShortTypeName(const std::type_info& type);

}  // namespace platform

#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace platform {

class FixtureContext;
class Object;
class ObjectRemap;

// How a field refers to other objects; asset walkers look for scene objects and data assets.
enum class FieldKind : uint8_t { Value, SceneObject, DataAsset, ObjectReference, Container };

// One described field of a component, data asset or nested record. The functions take the owner
// as a pointer to the described class itself.
struct FieldInfo {
    std::string name;
    FieldKind kind = FieldKind::Value;
    std::function<void(void* owner, const nlohmann::ordered_json& value, FixtureContext& context)> read;
    std::function<void(void* owner, const ObjectRemap& remap)> remap;
    // Each object the field refers to, directly or inside containers and records.
    std::function<void(const void* owner, const std::function<void(Object*)>& visit)> forEachObject;
    // The object of a single reference field (the scene object or data asset of its kind).
    std::function<Object*(const void* owner)> target;
};

// The described fields of one class, in declaration order.
class TypeFields {
public:
    void Add(FieldInfo field) { _fields.push_back(std::move(field)); }
    const std::vector<FieldInfo>& fields() const { return _fields; }
    const FieldInfo* Find(const std::string& name) const;
    bool empty() const { return _fields.empty(); }

    // Reads the members of a JSON object into the owner. Members not described are errors,
    // except those named in `skip` (the fixture's own keys such as "type" and "id").
    void Read(void* owner, const nlohmann::ordered_json& members, FixtureContext& context,
              const std::vector<std::string>& skip = {}) const;
    void Remap(void* owner, const ObjectRemap& remap) const;
    void ForEachObject(const void* owner, const std::function<void(Object*)>& visit) const;

private:
    std::vector<FieldInfo> _fields;
};

}  // namespace platform

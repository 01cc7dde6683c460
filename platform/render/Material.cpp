/*
 * Stores shader properties as id and vector pairs, and registers the reader that builds a material
 * from a "material" document. Setters go through Slot, which creates a missing entry, while
 * getters go through Find, which leaves the material unchanged and lets them fall back to zeros.
 * Names from a document are hashed to the same ids that code uses.
 */
#include "platform/render/Material.h"

#include <nlohmann/json.hpp>

#include "platform/render/animation/AnimatorPlayback.h"
#include "platform/render/AssetDocument.h"

namespace platform {

Material::~Material() = default;

int32_t Material::PropertyId(std::string_view name) { return AnimatorPlayback::StringToHash(name); }

// Finds the entry by linear search or appends a zeroed one, so each id occurs once. Appending may
// move the storage, so the reference must be used before the next new id is added.
Material::Property& Material::Slot(int32_t id) {
    for (auto& p : _properties) {
        if (p.id == id) return p;
    }
    _properties.push_back(Property{id, {}});
    return _properties.back();
}

const Material::Property* Material::Find(int32_t id) const {
    for (const auto& p : _properties) {
        if (p.id == id) return &p;
    }
    return nullptr;
}

// A float fills x and zeroes the rest, so setting one over a colour of the same id discards g, b
// and a.
void Material::SetFloat(int32_t id, float value) { Slot(id).value = Vector4{value, 0.0f, 0.0f, 0.0f}; }
float Material::GetFloat(int32_t id) const {
    const auto* p = Find(id);
    return p ? p->value.x : 0.0f;
}
void Material::SetColor(int32_t id, Color value) { Slot(id).value = Vector4{value.r, value.g, value.b, value.a}; }
Color Material::GetColor(int32_t id) const {
    const auto* p = Find(id);
    // An unset colour is transparent black, the same as one set to zeros; HasProperty tells the
    // two apart.
    return p ? Color{p->value.x, p->value.y, p->value.z, p->value.w} : Color{0.0f, 0.0f, 0.0f, 0.0f};
}
void Material::SetVector(int32_t id, Vector4 value) { Slot(id).value = value; }
Vector4 Material::GetVector(int32_t id) const {
    const auto* p = Find(id);
    return p ? p->value : Vector4{};
}
bool Material::HasProperty(int32_t id) const { return Find(id) != nullptr; }

namespace {

// {"kind": "material", "name", "shader"?, "floats"?: {name: number}, "colors"?: {name: colour}}
[[maybe_unused]] const bool materialRegistered = AssetDocument::RegisterKind<Material>("material", [](Material& m, const FixtureJson& doc, FixtureContext& c) {
    AssetDocument::Read(doc, c,
                        {AssetDocument::Field("name", m.name, c), AssetDocument::Field("shader", m.shader, c),
                         {"floats", [&](const FixtureJson& values) {
                              // Checked first because items() on an array would yield its indices
                              // as property names.
                              if (!values.is_object()) c.Fail("expected {name: number}");
                              for (const auto& [key, value] : values.items()) {
                                  float number = 0.0f;
                                  FieldCodec<float>::Read(value, number, c);
                                  // Only the hash of the key is kept. A name listed under both
                                  // floats and colors shares one slot, and the one read later
                                  // wins.
                                  m.SetFloat(key, number);
                              }
                          }},
                         {"colors", [&](const FixtureJson& values) {
                              if (!values.is_object()) c.Fail("expected {name: colour}");
                              for (const auto& [key, value] : values.items()) {
                                  Color color;
                                  FieldCodec<Color>::Read(value, color, c);
                                  m.SetColor(key, color);
                              }
                          }}});
});

}  // namespace
}  // namespace platform

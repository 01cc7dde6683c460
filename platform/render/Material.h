/*
 * Declares a material as a name, a shader name and a small list of properties keyed by hashed id.
 * The overloads taking a name hash it and forward to those taking an id, and every kind of value
 * shares one four-float slot, so the type read must match the type written.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/compat/Math.h"
#include "platform/math/Color.h"
#include "platform/math/Vector4.h"
#include "platform/scene/Object.h"

namespace platform {

// Shader properties by id. A renderer's `material` is its own copy; `sharedMaterial` is the asset.
class Material : public Object {
public:
    Material() = default;
    explicit Material(std::string name, std::string shader = {}) : name(std::move(name)), shader(std::move(shader)) {}
    // Copies the property list too, so changing the copy leaves the source as it was.
    Material(const Material& other) = default;
    ~Material() override;

    // A stable 32-bit hash of the property name.
    static int32_t PropertyId(std::string_view name);

    std::string name;
    std::string shader;

    // Hashes the name on each call; code that sets a property often can keep the id from
    // PropertyId.
    void SetFloat(std::string_view name, float value) { SetFloat(PropertyId(name), value); }
    void SetFloat(int32_t id, float value);
    // 0 for a property never set.
    float GetFloat(std::string_view name) const { return GetFloat(PropertyId(name)); }
    float GetFloat(int32_t id) const;
    // Stored as a float, so whole numbers are exact only up to 16777216; 16777217 reads back as
    // 16777216.
    void SetInt(std::string_view name, int32_t value) { SetFloat(name, static_cast<float>(value)); }
    int32_t GetInt(std::string_view name) const { return Math::TruncateTo<int32_t>(GetFloat(name)); }
    void SetColor(std::string_view name, Color value) { SetColor(PropertyId(name), value); }
    void SetColor(int32_t id, Color value);
    Color GetColor(std::string_view name) const { return GetColor(PropertyId(name)); }
    Color GetColor(int32_t id) const;
    void SetVector(std::string_view name, Vector4 value) { SetVector(PropertyId(name), value); }
    void SetVector(int32_t id, Vector4 value);
    Vector4 GetVector(int32_t id) const;
    bool HasProperty(std::string_view name) const { return HasProperty(PropertyId(name)); }
    bool HasProperty(int32_t id) const;

private:
    struct Property {
        int32_t id;
        Vector4 value;
    };
    Property& Slot(int32_t id);
    const Property* Find(int32_t id) const;

    // In order of first setting, with no id twice.
    std::vector<Property> _properties;
};

}  // namespace platform

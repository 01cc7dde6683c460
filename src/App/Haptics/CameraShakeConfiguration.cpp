/*
 * Describes to the platform's field system how a camera shake configuration is read from JSON. The
 * codec turns one JSON object into one set of shake options, and DescribeFields binds six such
 * sets to their names.
 */
#include "App/Haptics/CameraShakeConfiguration.h"

#include <nlohmann/json.hpp>

#include "platform/scene/Fields.h"

namespace platform {

// The specialisation has to come before DescribeFields, whose Add calls may instantiate the codec
// for this type.
template <>
struct FieldCodec<quorvex::CameraShakeData::Options> {
    static constexpr FieldKind kind = FieldKind::Value;
    static void Read(const FixtureJson& json, quorvex::CameraShakeData::Options& value, FixtureContext& context) {
        if (!json.is_object()) context.Fail("expected {\"intensity\", \"roughness\", \"fadeInTime\", \"fadeOutTime\"}");
        for (const auto& [name, member] : json.items()) {
            FixtureContext::Scope scope(context, name);
            // Members missing from the JSON keep the value they had: {"intensity": 2} sets
            // intensity and leaves the other three untouched.
            float* field = name == "intensity"     ? &value.intensity
                           : name == "roughness"   ? &value.roughness
                           : name == "fadeInTime"  ? &value.fadeInTime
                           : name == "fadeOutTime" ? &value.fadeOutTime
                                                   : nullptr;
            // The next line dereferences field, so this relies on Fail not returning.
            if (!field) context.Fail("unknown member \"" + name + "\"");
            FieldCodec<float>::Read(member, *field, context);
        }
    }
    // The values read here are plain floats, not object references, so remapping and object
    // enumeration have nothing to do.
    static void Remap(quorvex::CameraShakeData::Options&, const ObjectRemap&) {}
    static void ForEachObject(const quorvex::CameraShakeData::Options&, const std::function<void(Object*)>&) {}
};

}  // namespace platform

namespace quorvex {

void CameraShakeConfiguration::DescribeFields(platform::Fields<CameraShakeConfiguration>& fields) {
    fields.Add("DefaultOption", &CameraShakeConfiguration::DefaultOption)
        .Add("PlayerHit", &CameraShakeConfiguration::PlayerHit)
        .Add("PlayerDeath", &CameraShakeConfiguration::PlayerDeath)
        .Add("PlayerRespawn", &CameraShakeConfiguration::PlayerRespawn)
        .Add("PlayerShooting", &CameraShakeConfiguration::PlayerShooting)
        .Add("PlayerDeathAnimation", &CameraShakeConfiguration::PlayerDeathAnimation);
}

PLATFORM_REGISTER_TYPE(CameraShakeConfiguration)

}  // namespace quorvex

/*
 * Maps weapon data records to named content fields and looks up a weapon's data by its string id.
 * Each record is read through a Describe overload, which GearDescribe hands to the generic record
 * codec, while a shared pointer to a record gets a codec that allocates the record and reads into
 * it. FindWeaponData then returns the banana pointer or an entry from one of three dictionaries.
 */
#include "Game/Weapons/GearPresentationConfiguration.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/render/animation/AnimationCurveCodec.h"
#include "platform/scene/Fields.h"

#include "Utils/Content/DescribedRecordCodec.h"

// The weapon data records are plain structs shared with code that builds them by hand, so their
// fields are named here, a base record's first.
namespace quorvex::gear_content {

template <class B>
void Describe(B& b, BaseDataByRarity& r) {
    b("initialWeaponPosition", r.initialWeaponPosition);
    b("initialZWeaponRotation", r.initialZWeaponRotation);
}

template <class B>
void Describe(B& b, BaseWeaponData& r) {
    b("armCurve", r.armCurve);
    b("durationArmCurve", r.durationArmCurve);
    b("baseDataByRarity", r.baseDataByRarity);
}

template <class B>
void Describe(B& b, BananaWeaponData& r) {
    // The cast selects the base overload; passing r itself would pick this function again and
    // recurse without end.
    Describe(b, static_cast<BaseWeaponData&>(r));
    b("maximumDistanceForAiming", r.maximumDistanceForAiming);
    b("armAngleAdjustment", r.armAngleAdjustment);
    b("throwSpeed", r.throwSpeed);
    b("rotateSpeed", r.rotateSpeed);
    b("rotateDegrees", r.rotateDegrees);
    b("peelDurationInSeconds", r.peelDurationInSeconds);
    b("opacityCurve", r.opacityCurve);
    b("opacityDuration", r.opacityDuration);
    b("slownessPercentage", r.slownessPercentage);
}

}  // namespace quorvex::gear_content

namespace platform {

struct GearDescribe {
    template <class B, class R>
    void operator()(B& builder, R& record) const {
        // A qualified call gets no argument-dependent lookup, so a new Describe overload must sit
        // in that namespace and be declared above this point.
        quorvex::gear_content::Describe(builder, record);
    }
};
template <class T>
using GearRecordCodec = DescribedRecordCodec<T, GearDescribe>;

template <>
struct FieldCodec<quorvex::BaseDataByRarity> : GearRecordCodec<quorvex::BaseDataByRarity> {};
template <>
struct FieldCodec<quorvex::BananaWeaponData> : GearRecordCodec<quorvex::BananaWeaponData> {};

// Shared, read-only data: null is no data.
template <class T>
struct SharedGearRecordCodec {
    static constexpr FieldKind kind = FieldKind::Value;
    static void Read(const FixtureJson& json, std::shared_ptr<const T>& value, FixtureContext& context) {
        if (json.is_null()) {
            value = nullptr;
            return;
        }
        // Filled in place: the record's dictionaries are assigned once the document resolves.
        auto record = std::make_shared<T>();
        FieldCodec<T>::Read(json, *record, context);
        // Set only after Read returns, so a throwing read leaves the caller's earlier pointer in
        // place. Moving the pointer does not move the record itself.
        value = std::move(record);
    }
    static void Remap(std::shared_ptr<const T>&, const ObjectRemap&) {}
    static void ForEachObject(const std::shared_ptr<const T>&, const std::function<void(Object*)>&) {}
};

template <>
struct FieldCodec<std::shared_ptr<const quorvex::BananaWeaponData>> : SharedGearRecordCodec<quorvex::BananaWeaponData> {};

}  // namespace platform

namespace quorvex {

std::shared_ptr<const BaseWeaponData> GearPresentationConfiguration::FindWeaponData(const std::string& weaponId) const {
    // Tested first, so an entry named "bananagun" in a dictionary is never reached. The comparison
    // is case-sensitive.
    if (weaponId == "bananagun") return bananaWeaponData;
    // The order decides ties: an id in both the ranged and the regular melee dictionary yields the
    // ranged record. An unknown id yields null, so callers must check.
    if (rangedWeapons.ContainsKey(weaponId)) return rangedWeapons.At(weaponId);
    if (rangedMeleeWeapons.ContainsKey(weaponId)) return rangedMeleeWeapons.At(weaponId);
    if (regularMeleeWeapons.ContainsKey(weaponId)) return regularMeleeWeapons.At(weaponId);
    return nullptr;
}

void GearPresentationConfiguration::DescribeFields(platform::Fields<GearPresentationConfiguration>& fields) {
    fields.Add("weaponPrefabs", &GearPresentationConfiguration::weaponPrefabs)
        .Add("bananaWeaponData", &GearPresentationConfiguration::bananaWeaponData);
}

PLATFORM_REGISTER_TYPE(GearPresentationConfiguration)

}  // namespace quorvex

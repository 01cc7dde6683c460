/*
 * Reads the weapons' presentation data from JSON into plain records and finds a weapon's record by
 * its id. Each Describe overload hands a builder the names and members of one record; GearDescribe
 * forwards to those overloads, and the FieldCodec specializations plug them into the platform's
 * field reading. SharedGearRecordCodec wraps a record codec so that a configuration field can hold
 * the finished record through a shared, const pointer. DescribeFields then names the
 * configuration's own fields, whose weapon records are read through these codecs, so the overloads
 * come first, the codecs next and the configuration last.
 */
#include "Level/Weapons/GearPresentationConfiguration.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/render/animation/AnimationCurveCodec.h"
#include "platform/scene/Fields.h"

#include "Utils/Content/DescribedRecordCodec.h"

// The weapon data records are plain structs shared with code that builds them by hand, so their
// fields are named here, a base record's first.
namespace quorvex::gear_content {

// B is whatever visitor the codec passes in. It is called with a name and a reference to the
// member, so one listing serves any visitor of that shape. A member left out of its listing is not
// shown to the visitor and keeps the value the record was built with.
template <class B>
void Describe(B& b, BaseDataByRarity& r) {
    b("initialWeaponPosition", r.initialWeaponPosition);
    b("initialZWeaponRotation", r.initialZWeaponRotation);
}

// Must stay above the weapon records that call it: they find it among the overloads already
// declared, because argument-dependent lookup on the record searches quorvex and not gear_content.
// A derived record without an overload of its own would still bind here and lose its own fields
// without a compile error.
template <class B>
void Describe(B& b, BaseWeaponData& r) {
    b("armCurve", r.armCurve);
    // An upper limit for the arm animation: DoArmAnimation takes the smaller of this and the
    // attack speed, less 0.01.
    b("durationArmCurve", r.durationArmCurve);
    b("baseDataByRarity", r.baseDataByRarity);
}

template <class B>
void Describe(B& b, BananaWeaponData& r) {
    // The cast selects the BaseWeaponData overload. With plain r this overload would be the best
    // match for its own call and recurse without end.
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

// A bullet looks its row up by weapon level and keeps a pointer to it, so the rows must stay in
// place while bullets hold the data.
template <class B>
void Describe(B& b, BulletDataByLevel& r) {
    b("shouldRicochet", r.shouldRicochet);
    b("maxEnemiesPierce", r.maxEnemiesPierce);
    b("bulletLifeTime", r.bulletLifeTime);
}

template <class B>
void Describe(B& b, BulletData& r) {
    b("bulletSpeedAnimationCurve", r.bulletSpeedAnimationCurve);
    b("dataByLevel", r.dataByLevel);
}

// InstantiateAndSetupWeapon takes the row of the weapon's rarity and passes its muzzle and flash
// positions on to a ranged weapon.
template <class B>
void Describe(B& b, RangedDataByRarity& r) {
    b("muzzlePosition", r.muzzlePosition);
    b("flashPosition", r.flashPosition);
    b("bulletData", r.bulletData);
}

template <class B>
void Describe(B& b, RangedWeaponData& r) {
    Describe(b, static_cast<BaseWeaponData&>(r));
    b("flashDuration", r.flashDuration);
    b("weaponAnimationCurve", r.weaponAnimationCurve);
    b("weaponAnimationDuration", r.weaponAnimationDuration);
    b("armAngleAdjustment", r.armAngleAdjustment);
    b("maximumDistanceForAiming", r.maximumDistanceForAiming);
    b("enableMultiTargetAiming", r.enableMultiTargetAiming);
    b("dataByRarity", r.dataByRarity);
}

template <class B>
void Describe(B& b, RangedMeleeData& r) {
    Describe(b, static_cast<BaseWeaponData&>(r));
    b("armAngleAdjustment", r.armAngleAdjustment);
    // The search radius for a throw: StartMeleeCombat ends without an attack when no enemy is
    // found within it.
    b("maximumDistanceForAiming", r.maximumDistanceForAiming);
    b("hasAutoAim", r.hasAutoAim);
    b("armReturnAnimationCurve", r.armReturnAnimationCurve);
    b("armReturnAnimationDuration", r.armReturnAnimationDuration);
    b("reattachDistanceThreshold", r.reattachDistanceThreshold);
    b("retreatDistanceThreshold", r.retreatDistanceThreshold);
}

// StartSweepAnimation picks this by weapon level, places and scales the sweep with the first two
// values and then plays it at the third.
template <class B>
void Describe(B& b, SweepData& r) {
    b("sweepYPosition", r.sweepYPosition);
    b("sweepScale", r.sweepScale);
    b("sweepSpeed", r.sweepSpeed);
}

template <class B>
void Describe(B& b, RegularWeaponDataByLevel& r) {
    b("sweepData", r.sweepData);
}

template <class B>
void Describe(B& b, RegularMeleeData& r) {
    Describe(b, static_cast<BaseWeaponData&>(r));
    b("regularDataByLevel", r.regularDataByLevel);
}

// The three values travel together into DoEnemyPushBack, which also gets the player's position as
// the origin of the push.
template <class B>
void Describe(B& b, PushBackData& r) {
    b("speed", r.speed);
    b("time", r.time);
    b("animationCurve", r.animationCurve);
}

template <class B>
void Describe(B& b, BatWeaponDataByLevel& r) {
    b("pushBackData", r.pushBackData);
}

// Supplies the push of a bat hit by weapon level. The hit path in StartMeleeCombat itself runs on
// RegularMeleeData, so a bat draws on both records.
template <class B>
void Describe(B& b, BatWeaponData& r) {
    b("dataByLevel", r.dataByLevel);
}

template <class B>
void Describe(B& b, AxeWeaponDataByRarity& r) {
    b("throwSpeedCurve", r.throwSpeedCurve);
    b("returnSpeedCurve", r.returnSpeedCurve);
    b("throwCurvatureCurve", r.throwCurvatureCurve);
    b("returnCurvatureCurve", r.returnCurvatureCurve);
    b("onReturnSlashAlphaCurve", r.onReturnSlashAlphaCurve);
    b("onThrowingSlashAlphaCurve", r.onThrowingSlashAlphaCurve);
    b("rotateSpeed", r.rotateSpeed);
    b("rotateDegrees", r.rotateDegrees);
    b("miniSlashesThrowThreshold", r.miniSlashesThrowThreshold);
    b("miniSlashTimeSpan", r.miniSlashTimeSpan);
    b("miniSlashSpeedCurve", r.miniSlashSpeedCurve);
    b("maximumMiniSlashesToRelease", r.maximumMiniSlashesToRelease);
    b("angleSpreadMiniSlashesThreshold", r.angleSpreadMiniSlashesThreshold);
}

template <class B>
void Describe(B& b, AxeWeaponDataByLevel& r) {
    b("slashSize", r.slashSize);
}

template <class B>
void Describe(B& b, AxeWeaponData& r) {
    b("onReturnAxeScaleCurve", r.onReturnAxeScaleCurve);
    b("returnAxeScaleCurveDuration", r.returnAxeScaleCurveDuration);
    b("dataByRarity", r.dataByRarity);
    b("dataByLevel", r.dataByLevel);
}

template <class B>
void Describe(B& b, HammerWeaponDataByLevel& r) {
    b("maxEnemiesToBeElectrocuted", r.maxEnemiesToBeElectrocuted);
    b("maxLightningDistance", r.maxLightningDistance);
}

// The level rows sit inside the rarity row here, whereas AxeWeaponData names its rarity and level
// rows side by side.
template <class B>
void Describe(B& b, HammerWeaponDataByRarity& r) {
    b("throwSpeedCurve", r.throwSpeedCurve);
    b("returnSpeedCurve", r.returnSpeedCurve);
    b("evoHammerSpinSpeed", r.evoHammerSpinSpeed);
    b("evoLightningPosition", r.evoLightningPosition);
    b("evoColliderPositionBottomLeft", r.evoColliderPositionBottomLeft);
    b("evoColliderPositionBottomRight", r.evoColliderPositionBottomRight);
    b("dataByLevel", r.dataByLevel);
}

template <class B>
void Describe(B& b, HammerWeaponData& r) {
    b("onReturnAxeScaleCurve", r.onReturnAxeScaleCurve);
    b("returnAxeScaleCurveDuration", r.returnAxeScaleCurveDuration);
    b("lightningSpeed", r.lightningSpeed);
    b("lightningDotDelay", r.lightningDotDelay);
    b("lightningDotTimeSpan", r.lightningDotTimeSpan);
    b("dataByRarity", r.dataByRarity);
}

template <class B>
void Describe(B& b, ShotgunDataByRarity& r) {
    b("explosionDistance", r.explosionDistance);
}

template <class B>
void Describe(B& b, ShotgunWeaponData& r) {
    b("flameDotDelay", r.flameDotDelay);
    b("flameDotLifetime", r.flameDotLifetime);
    b("pushBackData", r.pushBackData);
    b("dataByRarity", r.dataByRarity);
}

}  // namespace quorvex::gear_content

namespace platform {

// Lets a codec template take the whole overload set as one type, since a set of function templates
// cannot be passed as a single template argument.
struct GearDescribe {
    template <class B, class R>
    void operator()(B& builder, R& record) const {
        // The qualified name finds the overloads declared above this point and no later ones, so a
        // new Describe belongs above this struct.
        quorvex::gear_content::Describe(builder, record);
    }
};
template <class T>
using GearRecordCodec = DescribedRecordCodec<T, GearDescribe>;

// A specialization must come before the first use that would instantiate FieldCodec for the same
// type, or the program is ill-formed. BaseWeaponData has no line of its own because it is read as
// a part of the records derived from it.
template <>
struct FieldCodec<quorvex::BaseDataByRarity> : GearRecordCodec<quorvex::BaseDataByRarity> {};
template <>
struct FieldCodec<quorvex::BananaWeaponData> : GearRecordCodec<quorvex::BananaWeaponData> {};
template <>
struct FieldCodec<quorvex::BulletDataByLevel> : GearRecordCodec<quorvex::BulletDataByLevel> {};
template <>
struct FieldCodec<quorvex::BulletData> : GearRecordCodec<quorvex::BulletData> {};
template <>
struct FieldCodec<quorvex::RangedDataByRarity> : GearRecordCodec<quorvex::RangedDataByRarity> {};
template <>
struct FieldCodec<quorvex::RangedWeaponData> : GearRecordCodec<quorvex::RangedWeaponData> {};
template <>
struct FieldCodec<quorvex::RangedMeleeData> : GearRecordCodec<quorvex::RangedMeleeData> {};
template <>
struct FieldCodec<quorvex::SweepData> : GearRecordCodec<quorvex::SweepData> {};
template <>
struct FieldCodec<quorvex::RegularWeaponDataByLevel> : GearRecordCodec<quorvex::RegularWeaponDataByLevel> {};
template <>
struct FieldCodec<quorvex::RegularMeleeData> : GearRecordCodec<quorvex::RegularMeleeData> {};
template <>
struct FieldCodec<quorvex::PushBackData> : GearRecordCodec<quorvex::PushBackData> {};
template <>
struct FieldCodec<quorvex::BatWeaponDataByLevel> : GearRecordCodec<quorvex::BatWeaponDataByLevel> {};
template <>
struct FieldCodec<quorvex::BatWeaponData> : GearRecordCodec<quorvex::BatWeaponData> {};
template <>
struct FieldCodec<quorvex::AxeWeaponDataByRarity> : GearRecordCodec<quorvex::AxeWeaponDataByRarity> {};
template <>
struct FieldCodec<quorvex::AxeWeaponDataByLevel> : GearRecordCodec<quorvex::AxeWeaponDataByLevel> {};
template <>
struct FieldCodec<quorvex::AxeWeaponData> : GearRecordCodec<quorvex::AxeWeaponData> {};
template <>
struct FieldCodec<quorvex::HammerWeaponDataByLevel> : GearRecordCodec<quorvex::HammerWeaponDataByLevel> {};
template <>
struct FieldCodec<quorvex::HammerWeaponDataByRarity> : GearRecordCodec<quorvex::HammerWeaponDataByRarity> {};
template <>
struct FieldCodec<quorvex::HammerWeaponData> : GearRecordCodec<quorvex::HammerWeaponData> {};
template <>
struct FieldCodec<quorvex::ShotgunDataByRarity> : GearRecordCodec<quorvex::ShotgunDataByRarity> {};
template <>
struct FieldCodec<quorvex::ShotgunWeaponData> : GearRecordCodec<quorvex::ShotgunWeaponData> {};

// Shared, read-only data: null is no data.
template <class T>
struct SharedGearRecordCodec {
    static constexpr FieldKind kind = FieldKind::Value;
    static void Read(const FixtureJson& json, std::shared_ptr<const T>& value, FixtureContext& context) {
        // An explicit null clears a pointer that was set before, rather than leaving the old
        // record in place.
        if (json.is_null()) {
            value = nullptr;
            return;
        }
        // Filled in place: the record's dictionaries are assigned once the document resolves.
        auto record = std::make_shared<T>();
        // The record is filled here while it is still mutable; through value it can be reached as
        // const alone.
        FieldCodec<T>::Read(json, *record, context);
        // Assigned last, so a read that throws leaves value as it was. Only the pointer moves: the
        // record keeps its address, which the later assignment of its dictionaries depends on.
        value = std::move(record);
    }
    // Leaves the pointer alone, so remapping one owner's objects cannot alter a record that other
    // owners share.
    static void Remap(std::shared_ptr<const T>&, const ObjectRemap&) {}
    // Reports nothing, so an object reference added to one of these records would go unseen by a
    // walk over the owner's objects.
    static void ForEachObject(const std::shared_ptr<const T>&, const std::function<void(Object*)>&) {}
};

// The record types that the configuration holds by shared pointer get this form. The rows nested
// inside them use the plain codecs above.
template <>
struct FieldCodec<std::shared_ptr<const quorvex::BananaWeaponData>> : SharedGearRecordCodec<quorvex::BananaWeaponData> {};
template <>
struct FieldCodec<std::shared_ptr<const quorvex::RangedWeaponData>> : SharedGearRecordCodec<quorvex::RangedWeaponData> {};
template <>
struct FieldCodec<std::shared_ptr<const quorvex::RangedMeleeData>> : SharedGearRecordCodec<quorvex::RangedMeleeData> {};
template <>
struct FieldCodec<std::shared_ptr<const quorvex::RegularMeleeData>> : SharedGearRecordCodec<quorvex::RegularMeleeData> {};
template <>
struct FieldCodec<std::shared_ptr<const quorvex::BatWeaponData>> : SharedGearRecordCodec<quorvex::BatWeaponData> {};
template <>
struct FieldCodec<std::shared_ptr<const quorvex::AxeWeaponData>> : SharedGearRecordCodec<quorvex::AxeWeaponData> {};
template <>
struct FieldCodec<std::shared_ptr<const quorvex::HammerWeaponData>> : SharedGearRecordCodec<quorvex::HammerWeaponData> {};
template <>
struct FieldCodec<std::shared_ptr<const quorvex::ShotgunWeaponData>> : SharedGearRecordCodec<quorvex::ShotgunWeaponData> {};

}  // namespace platform

namespace quorvex {

// The concrete pointers convert to the base pointer, and a caller gets the concrete type back by
// dynamic cast, as InstantiateAndSetupWeapon does. The bat, axe, hammer and shotgun records are
// not searched; they are reached through their own members, as DamageAndKnockBackEnemy does with
// batWeaponData.
std::shared_ptr<const BaseWeaponData> GearPresentationConfiguration::FindWeaponData(const std::string& weaponId) const {
    // Compared before the tables, so a table entry under this id would never be returned. The
    // result is null while bananaWeaponData is unset.
    if (weaponId == "bananagun") return bananaWeaponData;
    // ContainsKey guards At, so an id missing from one table moves on to the next.
    if (rangedWeapons.ContainsKey(weaponId)) return rangedWeapons.At(weaponId);
    if (rangedMeleeWeapons.ContainsKey(weaponId)) return rangedMeleeWeapons.At(weaponId);
    if (regularMeleeWeapons.ContainsKey(weaponId)) return regularMeleeWeapons.At(weaponId);
    return nullptr;
}

// Pairs members with the names the field system knows them by. A new member needs an entry here,
// and its type needs a codec declared above.
void GearPresentationConfiguration::DescribeFields(platform::Fields<GearPresentationConfiguration>& fields) {
    using C = GearPresentationConfiguration;
    fields.Add("weaponPrefabs", &C::weaponPrefabs)
        .Add("rangedWeapons", &C::rangedWeapons)
        .Add("rangedMeleeWeapons", &C::rangedMeleeWeapons)
        .Add("regularMeleeWeapons", &C::regularMeleeWeapons)
        .Add("bananaWeaponData", &C::bananaWeaponData)
        .Add("batWeaponData", &C::batWeaponData)
        .Add("axeWeaponData", &C::axeWeaponData)
        .Add("hammerWeaponData", &C::hammerWeaponData)
        .Add("shotgunWeaponData", &C::shotgunWeaponData);
}

PLATFORM_REGISTER_TYPE(GearPresentationConfiguration)

}  // namespace quorvex

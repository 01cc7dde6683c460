/*
 * Maps the member names used in built-in asset content to the fields of the config records. A
 * Describe overload lists the name and field pairs of one record, BuiltInDescribe carries the
 * codec's call to the right overload, and the FieldCodec specializations at the end plug the
 * records into the platform's field reading. A new record needs both an overload and a
 * specialization. Shared StoreData entries get a codec of their own, which allocates the entry and
 * then reads it as a plain StoreData.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/scene/Fields.h"

#include "Utils/Content/DescribedRecordCodec.h"

#include "Data/Purchases/SKUData.h"
#include "Data/RemoteX/ChapterData.h"
#include "Data/Gear/GearData.h"
#include "Data/Gear/GearWeightsData.h"
#include "Data/RemoteX/RandomRewardDistributionData.h"
#include "Data/RemoteX/StoreData.h"
#include "DataSource/Remote/DataX/EnemyBaseValuesChapterData.h"

// How the records inside the built-in assets read from content: an object whose members are the
// record's field names; a member the record does not have is refused, so a misspelt name in
// content is caught.
namespace quorvex::builtin {

// These are the record's own names, not the column names of the DataX "Store" rows: content says
// "internalName" where a pushed row has Internal_ID. Renaming a string here makes existing content
// fail to read.
template <class B>
void Describe(B& b, StoreData& r) {
    b("internalName", r.internalName);
    b("sku", r.sku);
    b("iosId", r.iosId);
    b("gplayId", r.gplayId);
    b("resourceString", r.resourceString);
    b("purchaseValue", r.purchaseValue);
}

// Unlike in StoreData, the names start with capitals, as the fields of this record do.
template <class B>
void Describe(B& b, SKUData& r) {
    b("Sku", r.Sku);
    b("AppleSKU", r.AppleSKU);
    b("GoogleSKU", r.GoogleSKU);
    b("UsdPrice", r.UsdPrice);
}

template <class B>
void Describe(B& b, ChapterData& r) {
    b("chapterName", r.chapterName);
    b("metaBgAssetId", r.metaBgAssetId);
    b("quorvexBgAssetId", r.quorvexBgAssetId);
    b("req1Reward", r.req1Reward);
    b("req2Reward", r.req2Reward);
    b("req3Reward", r.req3Reward);
    b("titleKey", r.titleKey);
    b("descriptionKey", r.descriptionKey);
}

template <class B>
void Describe(B& b, GearData& r) {
    b("generalId", r.generalId);
    b("gearType", r.gearType);
    b("titleKeys", r.titleKeys);
    b("mythicalTitleKeys", r.mythicalTitleKeys);
}

// The weights list their own names in Bind, so a weight is added or renamed there and not here.
template <class B>
void Describe(B& b, RarityWeights& r) {
    r.Bind(b);
}

template <class B>
void Describe(B& b, ElementWeights& r) {
    r.Bind(b);
}

template <class B>
void Describe(B& b, GearWeightsData& r) {
    b("rarity", r.rarity);
    b("element", r.element);
}

template <class B>
void Describe(B& b, RandomRewardDistributionData& r) {
    b("step", r.step);
    b("values", r.values);
}

template <class B>
void Describe(B& b, EnemyBaseValuesChapterData& r) {
    b("healthValues", r.healthValues);
    b("attackValues", r.attackValues);
}

}  // namespace quorvex::builtin

namespace platform {

struct BuiltInDescribe {
    template <class B, class R>
    void operator()(B& builder, R& record) const {
        // The qualified name is looked up where this template is defined, so a new Describe
        // overload has to stand above this struct to be found.
        quorvex::builtin::Describe(builder, record);
    }
};
template <class T>
using BuiltInRecordCodec = DescribedRecordCodec<T, BuiltInDescribe>;

template <>
struct FieldCodec<quorvex::StoreData> : BuiltInRecordCodec<quorvex::StoreData> {};
template <>
struct FieldCodec<quorvex::SKUData> : BuiltInRecordCodec<quorvex::SKUData> {};
template <>
struct FieldCodec<quorvex::ChapterData> : BuiltInRecordCodec<quorvex::ChapterData> {};
template <>
struct FieldCodec<quorvex::GearData> : BuiltInRecordCodec<quorvex::GearData> {};
template <>
struct FieldCodec<quorvex::RarityWeights> : BuiltInRecordCodec<quorvex::RarityWeights> {};
template <>
struct FieldCodec<quorvex::ElementWeights> : BuiltInRecordCodec<quorvex::ElementWeights> {};
template <>
struct FieldCodec<quorvex::GearWeightsData> : BuiltInRecordCodec<quorvex::GearWeightsData> {};
template <>
struct FieldCodec<quorvex::RandomRewardDistributionData> : BuiltInRecordCodec<quorvex::RandomRewardDistributionData> {};
template <>
struct FieldCodec<quorvex::EnemyBaseValuesChapterData> : BuiltInRecordCodec<quorvex::EnemyBaseValuesChapterData> {};

// Store entries are shared objects.
template <>
struct FieldCodec<std::shared_ptr<quorvex::StoreData>> {
    static constexpr FieldKind kind = FieldKind::Value;
    static void Read(const FixtureJson& json, std::shared_ptr<quorvex::StoreData>& value, FixtureContext& context) {
        // A new entry replaces the held pointer before reading, so a null pointer is fine and an
        // object still shared with another holder is not overwritten.
        value = std::make_shared<quorvex::StoreData>();
        FieldCodec<quorvex::StoreData>::Read(json, *value, context);
    }
    // The entry is handled as a value, not as a reference to a scene object, so there is nothing
    // to remap or to visit.
    static void Remap(std::shared_ptr<quorvex::StoreData>&, const ObjectRemap&) {}
    static void ForEachObject(const std::shared_ptr<quorvex::StoreData>&, const std::function<void(Object*)>&) {}
};

}  // namespace platform

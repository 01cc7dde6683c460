#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/json/Json.h"

#include "Base/OrderedMap.h"

namespace quorvex {

// The two forms of a remote-configuration answer that DataXParser reads.
enum class RemoteJsonType : int32_t {
    AdminAPI = 0,
    ClientAPI = 1,
};

// One parameter sheet: parameter name to value text, in insertion order.
class ParValDataXModel : public OrderedMap<std::string, std::optional<std::string>> {
public:
    // A missing name raises ArgumentNullException, a repeated one ArgumentException.
    void AddToDictionary(const std::optional<std::string>& param, const std::optional<std::string>& value);
    platform::JsonValue ToJson() const;
};

// A row of a row sheet, written under its fields' own names in declaration order; none is null.
class BaseDataXModel {
public:
    virtual ~BaseDataXModel() = default;
    virtual platform::JsonValue ToJson() const = 0;
};

class StoreDataModel final : public BaseDataXModel {
public:
    std::optional<std::string> Internal_ID;
    std::optional<std::string> SKU;
    std::optional<std::string> iOS_ID;
    std::optional<std::string> GPlay_ID;
    std::optional<std::string> ResourceString;
    std::optional<std::string> PurchaseValue;
    platform::JsonValue ToJson() const override;
};

class SKUDataModel final : public BaseDataXModel {
public:
    std::optional<std::string> Sku;
    std::optional<std::string> AppleSKU;
    std::optional<std::string> GoogleSKU;
    float UsdPrice = 0;
    platform::JsonValue ToJson() const override;
};

class ChapterDataModel final : public BaseDataXModel {
public:
    std::optional<std::string> MapName;
    std::optional<std::string> MetaBgAssetId;
    std::optional<std::string> QuorvexBgAssetId;
    std::optional<std::string> Req1Reward;
    std::optional<std::string> Req2Reward;
    std::optional<std::string> Req3Reward;
    std::optional<std::string> TitleKey;
    std::optional<std::string> DescriptionKey;
    // Neither answer form fills it.
    std::optional<std::vector<std::string>> NewEnemies;
    platform::JsonValue ToJson() const override;
};

class GearDataModel final : public BaseDataXModel {
public:
    std::optional<std::string> GeneralId;
    std::optional<std::string> GearType;
    std::optional<std::vector<std::optional<std::string>>> TitleKeys;
    std::optional<std::vector<std::optional<std::string>>> MythicalTitleKeys;
    platform::JsonValue ToJson() const override;
};

class GearWeightsDataModel final : public BaseDataXModel {
public:
    std::optional<std::string> CategoryName;
    OrderedMap<std::string, float> rarities;
    OrderedMap<std::string, float> elementTypes;
    platform::JsonValue ToJson() const override;
};

class RandomRewardDistributionDataModel final : public BaseDataXModel {
public:
    std::optional<std::string> weightName;
    int32_t step = 0;
    std::vector<uint16_t> values;
    platform::JsonValue ToJson() const override;
};

// Declared with the others; no answer form produces it.
class PlayerLevelDataModel final : public BaseDataXModel {
public:
    int32_t Level = 0;
    int64_t XpRequired = 0;
    std::optional<std::string> Reward;
    platform::JsonValue ToJson() const override;
};

}  // namespace quorvex

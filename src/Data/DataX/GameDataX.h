/*
 * Defines the rows of a DataX document as plain records. Each record's Bind hands its members,
 * with their keys, to whatever binder is passed in, so the records depend on no particular JSON
 * type. ClientDataX takes the row types and the Rows alias from here and adds the Bind for the
 * document as a whole.
 */
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Data/Gear/GearWeightsData.h"
#include "Data/RemoteX/BaseValuesData.h"

namespace quorvex {

// The row records of a DataX document, read under their member names.

struct StoreInfo {
    std::string Internal_ID;
    std::string SKU;
    std::string iOS_ID;
    std::string GPlay_ID;
    std::string ResourceString;
    int32_t PurchaseValue = 0;

    // Bind is not const and passes the members themselves, so a reading binder can write straight
    // into the record.
    template <class B>
    void Bind(B& b) {
        b("Internal_ID", Internal_ID);
        b("SKU", SKU);
        b("iOS_ID", iOS_ID);
        b("GPlay_ID", GPlay_ID);
        b("ResourceString", ResourceString);
        b("PurchaseValue", PurchaseValue);
    }
};

// The key here is spelled "Sku", while StoreInfo uses "SKU"; each key follows its own member's
// spelling.
struct SKUInfo {
    std::string Sku;
    std::string AppleSKU;
    std::string GoogleSKU;
    // A float holds most decimal prices only approximately: 4.99 becomes about 4.9899998, so an
    // exact comparison with a double 4.99 fails.
    float UsdPrice = 0;

    template <class B>
    void Bind(B& b) {
        b("Sku", Sku);
        b("AppleSKU", AppleSKU);
        b("GoogleSKU", GoogleSKU);
        b("UsdPrice", UsdPrice);
    }
};

// All values stay text, the three rewards included; nothing is interpreted while the row is read.
struct ChapterInfo {
    std::string MapName;
    std::string MetaBgAssetId;
    std::string QuorvexBgAssetId;
    std::string Req1Reward;
    std::string Req2Reward;
    std::string Req3Reward;
    std::string TitleKey;
    std::string DescriptionKey;

    template <class B>
    void Bind(B& b) {
        b("MapName", MapName);
        b("MetaBgAssetId", MetaBgAssetId);
        b("QuorvexBgAssetId", QuorvexBgAssetId);
        b("Req1Reward", Req1Reward);
        b("Req2Reward", Req2Reward);
        b("Req3Reward", Req3Reward);
        b("TitleKey", TitleKey);
        b("DescriptionKey", DescriptionKey);
    }
};

struct GearInfo {
    std::string GeneralId;
    std::string GearType;
    std::vector<std::string> TitleKeys;
    // Separate from TitleKeys, and nothing here makes the two lists equally long, so check an
    // index against the list it is used on.
    std::vector<std::string> MythicalTitleKeys;

    template <class B>
    void Bind(B& b) {
        b("GeneralId", GeneralId);
        b("GearType", GearType);
        b("TitleKeys", TitleKeys);
        b("MythicalTitleKeys", MythicalTitleKeys);
    }
};

struct PlayerLevelInfo {
    int32_t Level = 0;
    // 64 bits wide, so a requirement above 2,147,483,647 still fits, unlike Level.
    int64_t XpRequired = 0;
    std::string Reward;

    template <class B>
    void Bind(B& b) {
        b("Level", Level);
        b("XpRequired", XpRequired);
        b("Reward", Reward);
    }
};

// The two weight members are nested records with keys of their own, not columns of this row.
struct GearWeights {
    std::string CategoryName;
    RarityWeights rarities;
    ElementWeights elementTypes;

    template <class B>
    void Bind(B& b) {
        b("CategoryName", CategoryName);
        b("rarities", rarities);
        b("elementTypes", elementTypes);
    }
};

struct RandomDistributionTypes {
    std::string weightName;
    int32_t step = 0;
    // Each value must lie between 0 and 65535 to fit its element type.
    std::vector<uint16_t> values;

    template <class B>
    void Bind(B& b) {
        b("weightName", weightName);
        b("step", step);
        b("values", values);
    }
};

// The holder of the row records, with the document's sections as its own members; documents are
// read only as ClientDataX.
struct GameDataX {
    using ParameterSheet = std::map<std::string, std::string>;
    // A row section: none when absent; a row written as null reads as none.
    template <class T>
    using Rows = std::optional<std::vector<std::optional<T>>>;

    // Sheet values remain strings whatever they stand for, so the reader of a parameter converts
    // it. The map sorts by key, so the document's order is lost.
    std::optional<ParameterSheet> Globals;
    std::optional<ParameterSheet> ExtraEnergyPopUp;
    std::optional<ParameterSheet> RateUs;
    std::optional<ParameterSheet> LuckyChestWheel;
    std::optional<ParameterSheet> Leaderboard;
    // Two checks are needed before use: that the section exists, then that the row does. A section
    // of [null, row] has two elements, and the real row keeps index 1.
    Rows<StoreInfo> Store;
    Rows<SKUInfo> SKU;
    Rows<ChapterInfo> Chapters;
    Rows<GearInfo> GearData;
    Rows<PlayerLevelInfo> PlayerLevel;
    Rows<GearWeights> GearWeightsData;
    // One record here, whereas ClientDataX declares this section as rows, so the two members are
    // not interchangeable.
    std::optional<RandomDistributionTypes> RandomDistribution;
    // A vector of pairs has no lookup by key, so finding a chapter means scanning the list.
    std::optional<std::vector<std::pair<std::string, BaseValuesData>>> BaseValues;
};

}  // namespace quorvex

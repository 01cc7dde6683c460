/*
 * Writes the parsed rows and parameter sheets as JSON under the member names of the game's own
 * document. DataXParser fills the models, and its GetParsedResults then calls ToJson on each of
 * them. Missing texts are written as null, so a row has the same members whatever the answer left
 * out.
 */
#include "DataSource/Remote/Parsing/DataXModels.h"

#include "platform/Exceptions.h"

namespace quorvex {

using platform::Json;
using platform::JsonValue;

namespace {

// None becomes JSON null instead of a dropped member; an empty text stays an empty text.
JsonValue Text(const std::optional<std::string>& text) { return text ? JsonValue(*text) : JsonValue(nullptr); }

// None gives null, an empty list gives [], and a none inside the list keeps its place as null, so
// positions do not shift.
JsonValue Texts(const std::optional<std::vector<std::optional<std::string>>>& texts) {
    if (!texts) return nullptr;
    JsonValue array = JsonValue::array();
    for (const auto& text : *texts) array.push_back(Text(text));
    return array;
}

// No weights give {}, not null.
JsonValue Weights(const OrderedMap<std::string, float>& weights) {
    JsonValue object = JsonValue::object();
    for (const auto& [name, weight] : weights) object[name] = Json::FromFloat(weight);
    return object;
}

}  // namespace

void ParValDataXModel::AddToDictionary(const std::optional<std::string>& param, const std::optional<std::string>& value) {
    // Both checks come before the write, so a refused row leaves the sheet as it was; without the
    // second, operator[] would overwrite the earlier value silently.
    if (!param) throw platform::ArgumentNullException("key");
    if (find(*param) != end()) throw platform::ArgumentException("An item with the same key has already been added. Key: " + *param);
    (*this)[*param] = value;
}

JsonValue ParValDataXModel::ToJson() const {
    JsonValue object = JsonValue::object();
    for (const auto& [param, value] : *this) object[param] = Text(value);
    return object;
}

JsonValue StoreDataModel::ToJson() const {
    JsonValue row = JsonValue::object();
    row["Internal_ID"] = Text(Internal_ID);
    row["SKU"] = Text(SKU);
    row["iOS_ID"] = Text(iOS_ID);
    row["GPlay_ID"] = Text(GPlay_ID);
    row["ResourceString"] = Text(ResourceString);
    row["PurchaseValue"] = Text(PurchaseValue);
    return row;
}

JsonValue SKUDataModel::ToJson() const {
    JsonValue row = JsonValue::object();
    row["Sku"] = Text(Sku);
    row["AppleSKU"] = Text(AppleSKU);
    row["GoogleSKU"] = Text(GoogleSKU);
    // The parser reads this price from "Usd_Price"; the document names it "UsdPrice".
    row["UsdPrice"] = Json::FromFloat(UsdPrice);
    return row;
}

JsonValue ChapterDataModel::ToJson() const {
    JsonValue row = JsonValue::object();
    row["MapName"] = Text(MapName);
    row["MetaBgAssetId"] = Text(MetaBgAssetId);
    row["QuorvexBgAssetId"] = Text(QuorvexBgAssetId);
    row["Req1Reward"] = Text(Req1Reward);
    row["Req2Reward"] = Text(Req2Reward);
    row["Req3Reward"] = Text(Req3Reward);
    row["TitleKey"] = Text(TitleKey);
    row["DescriptionKey"] = Text(DescriptionKey);
    row["NewEnemies"] = NewEnemies ? JsonValue(*NewEnemies) : JsonValue(nullptr);
    return row;
}

JsonValue GearDataModel::ToJson() const {
    JsonValue row = JsonValue::object();
    row["GeneralId"] = Text(GeneralId);
    row["GearType"] = Text(GearType);
    row["TitleKeys"] = Texts(TitleKeys);
    row["MythicalTitleKeys"] = Texts(MythicalTitleKeys);
    return row;
}

JsonValue GearWeightsDataModel::ToJson() const {
    JsonValue row = JsonValue::object();
    row["CategoryName"] = Text(CategoryName);
    row["rarities"] = Weights(rarities);
    row["elementTypes"] = Weights(elementTypes);
    return row;
}

JsonValue RandomRewardDistributionDataModel::ToJson() const {
    JsonValue row = JsonValue::object();
    row["weightName"] = Text(weightName);
    row["step"] = step;
    // Starts as an array, so that a row with no values writes [] and not null.
    JsonValue array = JsonValue::array();
    for (const uint16_t value : values) array.push_back(static_cast<uint64_t>(value));
    row["values"] = std::move(array);
    return row;
}

JsonValue PlayerLevelDataModel::ToJson() const {
    JsonValue row = JsonValue::object();
    row["Level"] = Level;
    row["XpRequired"] = XpRequired;
    row["Reward"] = Text(Reward);
    return row;
}

}  // namespace quorvex

/*
 * Reads an answer of the remote-configuration service in one of two shapes and rebuilds it as the
 * one DataX document the game uses. The client shape is an object with a member for each sheet;
 * the admin shape is a "value" array whose entries hold a "key" and a "value". Both go through the
 * same row readers into models, which GetParsedResults then writes out and merges. A malformed
 * sheet or row raises and ends the whole parse, so a caller does not get half a document.
 */
#include "DataSource/Remote/Parsing/DataXParser.h"

#include <array>
#include <functional>
#include <string_view>

#include "platform/Exceptions.h"

#include "Utils/Logging/GameLogger.h"

namespace quorvex {

using platform::Json;
using platform::JsonValue;

namespace {

// The client form requires each of these four sheets with at least one row; a row sheet from the
// next list may be absent.
constexpr std::array<const char*, 4> PARAMETER_SHEETS{"Globals", "ExtraEnergyPopUp", "RateUs", "Leaderboard"};
constexpr std::array<const char*, 6> ROW_SHEETS{"Store", "SKU", "Chapters", "GearData", "GearWeightsData", "RandomDistribution"};
constexpr const char* BASE_VALUES = "BaseValues";

// Null for a missing name and also when the value is no object. A member that holds JSON null
// gives a pointer to that null, so callers that care test for both. The pointer aims into the
// given object and lasts only as long as it does.
const JsonValue* Member(const JsonValue& object, std::string_view name) {
    if (!object.is_object()) return nullptr;
    auto it = object.find(name);
    return it == object.end() ? nullptr : &*it;
}

// One row that is a number, text, null or array fails the whole document, instead of becoming a
// model with nothing in it.
void RequireObject(const JsonValue& row) {
    if (!row.is_object()) throw platform::InvalidCastException("Cannot access child value on " + std::string(row.type_name()) + ".");
}

// None for a missing or null member, an empty list for []; the document keeps that difference.
std::optional<std::vector<std::optional<std::string>>> ReadTexts(const JsonValue& row, std::string_view name) {
    const JsonValue* member = Member(row, name);
    if (!member || member->is_null()) return std::nullopt;
    if (!member->is_array()) throw platform::InvalidCastException("\"" + std::string(name) + "\" is not an array.");
    std::vector<std::optional<std::string>> texts;
    for (const auto& element : *member) texts.push_back(Json::ToText(element));
    return texts;
}

// More lenient than ReadTexts: a missing member, or one that is no object, gives no weights and no
// failure.
OrderedMap<std::string, float> ReadWeights(const JsonValue& row, std::string_view name) {
    OrderedMap<std::string, float> weights;
    const JsonValue* member = Member(row, name);
    if (member && member->is_object()) {
        for (const auto& [key, value] : member->items()) weights[key] = Json::ToFloat(value);
    }
    return weights;
}

// Reads a wider integer first, so the range is checked before the cast, which would wrap: 65535
// passes, while 65536 would turn into 0 and -1 into 65535.
uint16_t ToUInt16(const JsonValue& value) {
    const int32_t number = Json::ToInt(value);
    if (number < 0 || number > 65535) throw platform::OverflowException("Value was either too large or too small for a UInt16.");
    return static_cast<uint16_t>(number);
}

std::shared_ptr<BaseDataXModel> ReadStore(const JsonValue& row) {
    RequireObject(row);
    auto model = std::make_shared<StoreDataModel>();
    model->Internal_ID = Json::AsText(row, "Internal_ID");
    model->SKU = Json::AsText(row, "SKU");
    model->iOS_ID = Json::AsText(row, "iOS_ID");
    model->GPlay_ID = Json::AsText(row, "GPlay_ID");
    model->ResourceString = Json::AsText(row, "ResourceString");
    model->PurchaseValue = Json::AsText(row, "PurchaseValue");
    return model;
}

std::shared_ptr<BaseDataXModel> ReadSku(const JsonValue& row) {
    RequireObject(row);
    auto model = std::make_shared<SKUDataModel>();
    model->Sku = Json::AsText(row, "Sku");
    model->AppleSKU = Json::AsText(row, "AppleSKU");
    model->GoogleSKU = Json::AsText(row, "GoogleSKU");
    model->UsdPrice = Json::AsFloat(row, "Usd_Price");
    return model;
}

std::shared_ptr<BaseDataXModel> ReadChapter(const JsonValue& row) {
    RequireObject(row);
    auto model = std::make_shared<ChapterDataModel>();
    model->MapName = Json::AsText(row, "MapName");
    model->MetaBgAssetId = Json::AsText(row, "MetaBgAssetId");
    model->QuorvexBgAssetId = Json::AsText(row, "QuorvexBgAssetId");
    model->Req1Reward = Json::AsText(row, "Req1Reward");
    model->Req2Reward = Json::AsText(row, "Req2Reward");
    model->Req3Reward = Json::AsText(row, "Req3Reward");
    model->TitleKey = Json::AsText(row, "TitleKey");
    model->DescriptionKey = Json::AsText(row, "DescriptionKey");
    return model;
}

std::shared_ptr<BaseDataXModel> ReadGear(const JsonValue& row) {
    RequireObject(row);
    auto model = std::make_shared<GearDataModel>();
    model->GeneralId = Json::AsText(row, "GeneralId");
    model->GearType = Json::AsText(row, "GearType");
    model->TitleKeys = ReadTexts(row, "TitleKeys");
    model->MythicalTitleKeys = ReadTexts(row, "MythicalTitleKeys");
    return model;
}

std::shared_ptr<BaseDataXModel> ReadGearWeights(const JsonValue& row) {
    RequireObject(row);
    auto model = std::make_shared<GearWeightsDataModel>();
    // The answer's names differ from the fields': "name", "rarity" and "element" are written out
    // as "CategoryName", "rarities" and "elementTypes".
    model->CategoryName = Json::AsText(row, "name");
    model->rarities = ReadWeights(row, "rarity");
    model->elementTypes = ReadWeights(row, "element");
    return model;
}

std::shared_ptr<BaseDataXModel> ReadDistribution(const JsonValue& row) {
    RequireObject(row);
    auto model = std::make_shared<RandomRewardDistributionDataModel>();
    const JsonValue* distributions = Member(row, "Distributions");
    // Unlike the text lists of a gear row, a missing or null list here ends the parse.
    if (!distributions || distributions->is_null()) throw platform::NullReferenceException();
    if (!distributions->is_array()) throw platform::InvalidCastException("\"Distributions\" is not an array.");
    for (const auto& element : *distributions) model->values.push_back(ToUInt16(element));
    model->weightName = Json::AsText(row, "Weight");
    model->step = Json::AsInt(row, "Step");
    return model;
}

using RowReader = std::shared_ptr<BaseDataXModel> (*)(const JsonValue&);

// Null means there is no row sheet of that name. The client form calls the result without a test,
// so a name added to ROW_SHEETS needs its branch here too.
RowReader RowReaderFor(std::string_view sheet) {
    if (sheet == "Store") return ReadStore;
    if (sheet == "SKU") return ReadSku;
    if (sheet == "Chapters") return ReadChapter;
    if (sheet == "GearData") return ReadGear;
    if (sheet == "GearWeightsData") return ReadGearWeights;
    if (sheet == "RandomDistribution") return ReadDistribution;
    return nullptr;
}

bool IsParameterSheet(std::string_view key) {
    for (const char* sheet : PARAMETER_SHEETS) {
        if (key == sheet) return true;
    }
    return false;
}

void AddParameter(ParValDataXModel& model, const JsonValue& row) {
    RequireObject(row);
    model.AddToDictionary(Json::AsText(row, "Parameter"), Json::AsText(row, "Value"));
}

template <class Map, class Value>
void AddUnique(Map& map, const std::string& key, Value value) {
    // Raises before anything is written, so a sheet that comes twice never replaces the first.
    if (map.find(key) != map.end()) throw platform::ArgumentException("An item with the same key has already been added. Key: " + key);
    map[key] = std::move(value);
}

// The children an admin entry's value walks: array elements, object properties, nothing else.
void ForEachChild(const JsonValue& value, const std::function<void(const JsonValue&)>& visit) {
    if (value.is_array() || value.is_object()) {
        for (const auto& child : value) visit(child);
    }
}

}  // namespace

DataXParser::Result DataXParser::ParseRemoteConfigJson(RemoteJsonType type, const std::optional<JsonValue>& answer) {
    try {
        switch (type) {
            case RemoteJsonType::ClientAPI:
                return ParseClientAPIJsonToGameJson(answer);
            case RemoteJsonType::AdminAPI:
                return ParseAdminAPIJsonToGameJson(answer);
        }
    } catch (...) {
        GameLogger::LogError(PARSE_FAILED_MESSAGE);
        throw;
    }
    return {std::nullopt, std::nullopt};
}

ParValDataXModel DataXParser::PopulateParVarModelForClientApiJson(const JsonValue* rows) {
    if (!rows || rows->empty()) throw platform::Exception("Did not find any par val values.");
    ParValDataXModel model;
    for (const auto& row : *rows) AddParameter(model, row);
    return model;
}

DataXParser::Result DataXParser::ParseClientAPIJsonToGameJson(const std::optional<JsonValue>& answer) {
    ParameterModels parameterModels;
    RowModels rowModels;
    CustomSections customSections;
    if (!answer || answer->is_null()) throw platform::NullReferenceException();

    std::vector<ParValDataXModel> sheets;
    for (const char* name : PARAMETER_SHEETS) {
        const JsonValue* rows = Member(*answer, name);
        // A sheet present as null is caught here as no array, an absent one in the call below.
        if (rows && !rows->is_array()) throw platform::InvalidCastException("\"" + std::string(name) + "\" is not an array.");
        sheets.push_back(PopulateParVarModelForClientApiJson(rows));
    }
    // The models were collected in the order of PARAMETER_SHEETS and a failure would have left the
    // loop, so index i is the sheet of the same index.
    for (size_t i = 0; i < PARAMETER_SHEETS.size(); ++i) parameterModels[PARAMETER_SHEETS[i]] = std::move(sheets[i]);

    if (const JsonValue* baseValues = Member(*answer, BASE_VALUES)) customSections[BASE_VALUES] = *baseValues;

    for (const char* name : ROW_SHEETS) {
        const JsonValue* rows = Member(*answer, name);
        // An absent sheet gets no member in the document, while an empty array gives an empty one.
        if (!rows) continue;
        if (!rows->is_array()) throw platform::InvalidCastException("\"" + std::string(name) + "\" is not an array.");
        const RowReader read = RowReaderFor(name);
        std::vector<std::shared_ptr<BaseDataXModel>> list;
        for (const auto& row : *rows) list.push_back(read(row));
        rowModels[name] = std::move(list);
    }
    return GetParsedResults(parameterModels, rowModels, &customSections);
}

DataXParser::Result DataXParser::ParseAdminAPIJsonToGameJson(const std::optional<JsonValue>& answer) {
    const JsonValue* entries = answer ? Member(*answer, "value") : nullptr;
    if (!entries || entries->is_null()) throw platform::NullReferenceException();
    if (!entries->is_array()) throw platform::InvalidCastException("\"value\" is not an array.");
    ParameterModels parameterModels;
    RowModels rowModels;
    CustomSections customSections;

    for (const auto& entry : *entries) {
        RequireObject(entry);
        const std::optional<std::string> key = Json::AsText(entry, "key");
        // An entry without a key is skipped and the rest are still read; one that is no object has
        // already failed the parse above.
        if (!key) {
            GameLogger::LogWarning(SCHEMA_ID_WARNING);
            continue;
        }
        std::vector<std::shared_ptr<BaseDataXModel>> rows;
        ParValDataXModel parameters;
        const JsonValue* value = Member(entry, "value");
        // An absent "value" raises, but one that is null passes and has no children to visit.
        if (!value) throw platform::NullReferenceException();

        const bool parameterSheet = IsParameterSheet(*key);
        const RowReader read = RowReaderFor(*key);
        ForEachChild(*value, [&](const JsonValue& child) {
            if (parameterSheet) {
                AddParameter(parameters, child);
            } else if (*key == BASE_VALUES) {
                // The first child copies the whole section and later ones find it there; a section
                // without children is therefore not copied.
                if (customSections.find(BASE_VALUES) == customSections.end()) customSections[BASE_VALUES] = *value;
            } else if (read) {
                rows.push_back(read(child));
            }
        });

        // A key that is no parameter sheet gets a row list even when no reader took its children:
        // an unknown key "X" ends as "X": [] in the document. BaseValues gets such an empty list
        // too, and its copied section is merged after it. A second entry with the same key raises.
        if (parameterSheet) AddUnique(parameterModels, *key, std::move(parameters));
        else AddUnique(rowModels, *key, std::move(rows));
    }
    return GetParsedResults(parameterModels, rowModels, &customSections);
}

DataXParser::Result DataXParser::GetParsedResults(const ParameterModels& parameterModels, const RowModels& rowModels,
                                                  const CustomSections* customSections) {
    JsonValue parameters = JsonValue::object();
    for (const auto& [sheet, model] : parameterModels) parameters[sheet] = model.ToJson();
    JsonValue result = Json::Parse(Json::Write(parameters));

    JsonValue rows = JsonValue::object();
    for (const auto& [sheet, list] : rowModels) {
        JsonValue array = JsonValue::array();
        for (const auto& model : list) array.push_back(model->ToJson());
        rows[sheet] = std::move(array);
    }
    Json::Merge(result, rows);

    if (customSections) {
        JsonValue custom = JsonValue::object();
        for (const auto& [name, section] : *customSections) custom[name] = section;
        Json::Merge(result, custom);
    }

    std::string text = Json::Write(result);
    // Parsed from the text itself, so both halves of the result hold the same data, and before the
    // text is moved away on the next line.
    JsonValue document = Json::Parse(text);
    return {std::move(text), std::move(document)};
}

}  // namespace quorvex

#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/json/Json.h"

#include "DataSource/Remote/Parsing/DataXModels.h"
#include "Base/OrderedMap.h"

namespace quorvex {

// Turns an answer of the remote-configuration service into the game's DataX document: parameter
// sheets, then row sheets, then "BaseValues". Stateless; safe on any thread.
class DataXParser {
public:
    // The document text and the same text parsed; both none for an unknown form.
    using Result = std::pair<std::optional<std::string>, std::optional<platform::JsonValue>>;
    using ParameterModels = OrderedMap<std::string, ParValDataXModel>;
    using RowModels = OrderedMap<std::string, std::vector<std::shared_ptr<BaseDataXModel>>>;
    using CustomSections = OrderedMap<std::string, platform::JsonValue>;

    static constexpr const char* PARSE_FAILED_MESSAGE =
        "[DataXParser] : Parsing the Remote Config JSON failed. Check the logs for details.";
    static constexpr const char* SCHEMA_ID_WARNING =
        "[DataXParser] : JSON schema id issue: an entry has no key. Check Remote Config for details.";

    // Logs and rethrows any failure of the chosen form.
    static Result ParseRemoteConfigJson(RemoteJsonType type, const std::optional<platform::JsonValue>& answer);
    static Result ParseClientAPIJsonToGameJson(const std::optional<platform::JsonValue>& answer);
    static Result ParseAdminAPIJsonToGameJson(const std::optional<platform::JsonValue>& answer);
    // Rows of "Parameter" and "Value"; a missing or empty array fails with "Did not find any par val values.".
    static ParValDataXModel PopulateParVarModelForClientApiJson(const platform::JsonValue* rows);
    static Result GetParsedResults(const ParameterModels& parameterModels, const RowModels& rowModels,
                                   const CustomSections* customSections);
};

}  // namespace quorvex

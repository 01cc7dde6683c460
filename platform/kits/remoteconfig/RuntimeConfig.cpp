/*
 * Converts a fetch answer to and from JSON, checking its shape on the way in. Missing and null
 * members are treated alike when read.
 */
#include "platform/kits/remoteconfig/RuntimeConfig.h"

#include "platform/kits/remoteconfig/RemoteConfigException.h"
#include "platform/json/Json.h"

namespace platform {
namespace {


// Missing or null gives an empty text; another type, such as the number 5, raises instead of being
// converted.
std::string TextMember(const JsonValue& parent, const char* name) {
    auto it = parent.find(name);
    if (it == parent.end() || it->is_null()) return {};
    if (!it->is_string()) throw RemoteConfigException(std::string("Answer member \"") + name + "\" must be a text.");
    return it->get<std::string>();
}

}  // namespace

JsonValue RuntimeConfig::ToJson() const {
    JsonValue json = JsonValue::object();
    // No config is written as null, which FromJson reads back as no config.
    json["config"] = config ? *config : JsonValue(nullptr);
    json["assignmentId"] = assignmentId;
    json["configAssignmentHash"] = configAssignmentHash;
    return json;
}

RuntimeConfig RuntimeConfig::FromJson(const JsonValue& json) {
    if (!json.is_object()) throw RemoteConfigException("The service's answer must be a JSON object.");
    RuntimeConfig answer;
    if (auto it = json.find("config"); it != json.end() && !it->is_null()) {
        if (!it->is_object()) throw RemoteConfigException("Answer member \"config\" must be an object.");
        // An empty object is kept as a config and stays distinct from having none.
        answer.config = *it;
    }
    answer.assignmentId = TextMember(json, "assignmentId");
    answer.configAssignmentHash = TextMember(json, "configAssignmentHash");
    return answer;
}

}  // namespace platform

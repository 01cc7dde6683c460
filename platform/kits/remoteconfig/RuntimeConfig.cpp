#include "platform/kits/remoteconfig/RuntimeConfig.h"

#include "platform/kits/remoteconfig/RemoteConfigException.h"

namespace platform {
namespace {

using Json = nlohmann::ordered_json;

std::string TextMember(const Json& parent, const char* name) {
    auto it = parent.find(name);
    if (it == parent.end() || it->is_null()) return {};
    if (!it->is_string()) throw RemoteConfigException(std::string("Answer member \"") + name + "\" must be a text.");
    return it->get<std::string>();
}

}  // namespace

Json RuntimeConfig::ToJson() const {
    Json json = Json::object();
    json["config"] = config ? *config : Json(nullptr);
    json["assignmentId"] = assignmentId;
    json["configAssignmentHash"] = configAssignmentHash;
    return json;
}

RuntimeConfig RuntimeConfig::FromJson(const Json& json) {
    if (!json.is_object()) throw RemoteConfigException("The service's answer must be a JSON object.");
    RuntimeConfig answer;
    if (auto it = json.find("config"); it != json.end() && !it->is_null()) {
        if (!it->is_object()) throw RemoteConfigException("Answer member \"config\" must be an object.");
        answer.config = *it;
    }
    answer.assignmentId = TextMember(json, "assignmentId");
    answer.configAssignmentHash = TextMember(json, "configAssignmentHash");
    return answer;
}

}  // namespace platform

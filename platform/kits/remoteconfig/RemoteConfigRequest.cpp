/*
 * Converts a fetch request to JSON and back, so that the sending and the answering side share one
 * format. Writing spells out absent optional members as null, and reading treats null and missing
 * alike, so absence survives the round trip. Reading raises RemoteConfigException at the first
 * member of the wrong kind and ignores members it does not know.
 */
#include "platform/kits/remoteconfig/RemoteConfigRequest.h"

#include "platform/kits/remoteconfig/RemoteConfigException.h"
#include "platform/json/Json.h"

namespace platform {
namespace {


JsonValue ListToJson(const std::optional<std::vector<std::string>>& list) {
    // Null keeps an absent list distinct from an empty one, which is written as []: the first does
    // not narrow the answer, while the second matches no entry.
    if (!list) return nullptr;
    return JsonValue(*list);
}

std::optional<std::vector<std::string>> ListFromJson(const JsonValue& parent, const char* name) {
    auto it = parent.find(name);
    if (it == parent.end() || it->is_null()) return std::nullopt;
    if (!it->is_array()) throw RemoteConfigException(std::string("Filter member \"") + name + "\" must be a list of texts.");
    std::vector<std::string> out;
    for (const auto& item : *it) {
        // One item that is not a text refuses the whole list; dropping it silently would change
        // what the filter asks for.
        if (!item.is_string()) throw RemoteConfigException(std::string("Filter member \"") + name + "\" must be a list of texts.");
        out.push_back(item.get<std::string>());
    }
    return out;
}

// Folds a missing or null member into an empty text, so it suits only members for which the two
// mean the same. The what argument opens the error message, as in: Request member "customUserId"
// must be a text.
std::string TextMember(const JsonValue& parent, const char* name, const char* what) {
    auto it = parent.find(name);
    if (it == parent.end() || it->is_null()) return {};
    if (!it->is_string()) throw RemoteConfigException(std::string(what) + " member \"" + name + "\" must be a text.");
    return it->get<std::string>();
}

}  // namespace

JsonValue RemoteConfigRequest::ToJson() const {
    JsonValue json = JsonValue::object();
    json["customUserId"] = customUserId;
    json["environmentId"] = environmentId ? JsonValue(*environmentId) : JsonValue(nullptr);
    json["user"] = user;
    json["app"] = app;
    // Each inner pair starts with a text, so the JSON library builds an object with three members
    // here, not a list of lists.
    json["filter"] = {{"key", ListToJson(filter.key)}, {"type", ListToJson(filter.type)}, {"schemaId", ListToJson(filter.schemaId)}};
    return json;
}

RemoteConfigRequest RemoteConfigRequest::FromJson(const JsonValue& json) {
    if (!json.is_object()) throw RemoteConfigException("A fetch request must be a JSON object.");
    RemoteConfigRequest request;
    request.customUserId = TextMember(json, "customUserId", "Request");
    // Not read through TextMember, which would turn an absent id into an empty one; absent has to
    // stay absent because it selects the default environment.
    if (auto it = json.find("environmentId"); it != json.end() && !it->is_null()) {
        if (!it->is_string()) throw RemoteConfigException("Request member \"environmentId\" must be a text.");
        request.environmentId = it->get<std::string>();
    }
    for (const char* name : {"user", "app"}) {
        auto it = json.find(name);
        // A missing or null member leaves the request's initial value in place.
        if (it == json.end() || it->is_null()) continue;
        if (!it->is_object()) throw RemoteConfigException(std::string("Request member \"") + name + "\" must be an object.");
        (std::string(name) == "user" ? request.user : request.app) = *it;
    }
    // Without a filter object all three lists stay absent, so the request asks for every entry.
    if (auto it = json.find("filter"); it != json.end() && !it->is_null()) {
        if (!it->is_object()) throw RemoteConfigException("Request member \"filter\" must be an object.");
        request.filter.key = ListFromJson(*it, "key");
        request.filter.type = ListFromJson(*it, "type");
        request.filter.schemaId = ListFromJson(*it, "schemaId");
    }
    return request;
}

}  // namespace platform

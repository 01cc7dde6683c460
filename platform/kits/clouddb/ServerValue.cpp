/*
 * Copies a JSON value recursively, putting the given time wherever a timestamp placeholder stands,
 * at any depth, and leaving the input unchanged.
 */
#include "platform/kits/clouddb/ServerValue.h"

namespace platform {

nlohmann::ordered_json ServerValue::Resolve(const nlohmann::ordered_json& value, int64_t nowMs) {
    if (value.is_object()) {
        // The placeholder must be the object's only member; with a second key beside it, it is
        // copied as ordinary data.
        if (value.size() == 1 && value.contains(".sv") && value[".sv"] == "timestamp") return nowMs;
        nlohmann::ordered_json out = nlohmann::ordered_json::object();
        for (const auto& [key, child] : value.items()) out[key] = Resolve(child, nowMs);
        return out;
    }
    if (value.is_array()) {
        nlohmann::ordered_json out = nlohmann::ordered_json::array();
        for (const auto& child : value) out.push_back(Resolve(child, nowMs));
        return out;
    }
    return value;
}

}  // namespace platform

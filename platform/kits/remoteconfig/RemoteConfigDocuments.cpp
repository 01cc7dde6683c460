/*
 * Builds the answer to a fetch from one JSON document on disk. The environment's name is checked
 * before it becomes a file name, then the document's shape is checked, and the entries that pass
 * all three filters are gathered into one object. Nothing is kept between calls, so an edited
 * document takes effect on the next fetch.
 */
#include "platform/kits/remoteconfig/RemoteConfigDocuments.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "platform/Exceptions.h"
#include "platform/assets/ContentJson.h"
#include "platform/kits/remoteconfig/RemoteConfigException.h"
#include "platform/json/Json.h"

namespace platform {
namespace {


// Environment ids come from settings and requests; only plain names may become a file name.
bool IsPlainName(const std::string& name) {
    // 64 characters pass and 65 do not. Refusing a leading dot rules out "." and "..", and the set
    // below has no path separator, so the file stays directly in the folder.
    if (name.empty() || name.size() > 64 || name.front() == '.') return false;
    return std::all_of(name.begin(), name.end(), [](unsigned char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.';
    });
}

bool Admits(const std::optional<std::vector<std::string>>& filter, const JsonValue& entry, const char* member) {
    // An absent list admits everything, but a present one demands a match: an empty list admits
    // nothing, and an entry without the member is passed over.
    if (!filter) return true;
    auto it = entry.find(member);
    if (it == entry.end() || !it->is_string()) return false;
    return std::find(filter->begin(), filter->end(), it->get<std::string>()) != filter->end();
}

// 64-bit FNV-1a, written as 16 hex digits with leading zeros; the buffer's 17th character is the
// terminator. It tells versions of the entries apart and is not a cryptographic hash.
std::string HashOf(const std::string& text) {
    uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    char out[17];
    std::snprintf(out, sizeof out, "%016llx", static_cast<unsigned long long>(hash));
    return out;
}

}  // namespace

RuntimeConfig RemoteConfigDocuments::Answer(const RemoteConfigRequest& request) const {
    // Only an absent id means "default"; an empty one fails the name check and is reported as
    // unknown.
    const std::string environment = request.environmentId.value_or("default");
    const std::string unknown = "Unknown remote configuration environment '" + environment + "'.";
    if (!IsPlainName(environment)) throw RemoteConfigException(unknown);
    std::ifstream file(_folder / (environment + ".json"), std::ios::binary);
    if (!file) throw RemoteConfigException(unknown);
    std::stringstream text;
    text << file.rdbuf();

    const std::string malformed = "The remote configuration of environment '" + environment + "' is malformed: ";
    JsonValue document;
    try {
        // Bounded in size and depth: an operator's runaway nesting must not take the stack down.
        document = ContentJson::Parse(text.str(), "remoteconfig/" + environment + ".json");
    } catch (const InvalidDataException& e) {
        throw RemoteConfigException(malformed + e.Message());
    }
    if (!document.is_object()) throw RemoteConfigException(malformed + "the document must be an object.");
    auto entries = document.find("entries");
    if (entries == document.end() || !entries->is_array()) throw RemoteConfigException(malformed + "\"entries\" must be a list.");

    RuntimeConfig answer;
    JsonValue config = JsonValue::object();
    for (const auto& entry : *entries) {
        // The shape is checked before the filters, so one entry without a text key fails the whole
        // fetch, even if the request would not have asked for it.
        auto key = entry.is_object() ? entry.find("key") : entry.end();
        if (!entry.is_object() || key == entry.end() || !key->is_string())
            throw RemoteConfigException(malformed + "every entry needs a text \"key\".");
        if (!Admits(request.filter.key, entry, "key") || !Admits(request.filter.type, entry, "type") ||
            !Admits(request.filter.schemaId, entry, "schemaId"))
            continue;
        auto value = entry.find("value");
        // An entry without a value still answers its key, with null. If two admitted entries share
        // a key, the later value replaces the earlier one.
        config[key->get<std::string>()] = value == entry.end() ? JsonValue(nullptr) : *value;
    }
    if (!config.empty()) answer.config = std::move(config);
    if (auto id = document.find("assignmentId"); id != document.end() && id->is_string()) answer.assignmentId = *id;
    if (auto hash = document.find("configAssignmentHash"); hash != document.end() && hash->is_string())
        answer.configAssignmentHash = *hash;
    else
        answer.configAssignmentHash = HashOf(entries->dump());
    return answer;
}

}  // namespace platform

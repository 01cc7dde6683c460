/*
 * Turns the record into JSON and back, and computes the digest that ties a record to one exact
 * save image.
 */
#include "Game/AccountLink/CloudSaveRecord.h"

#include <cstdio>
#include <string_view>
#include <utility>

#include "platform/Exceptions.h"
#include "platform/json/Json.h"

namespace quorvex {

std::vector<uint8_t> CloudSaveRecord::Encode() const {
    const std::string text = platform::Json::Write(platform::JsonValue{{"socialId", socialId}, {"userId", userId}, {"digest", digest}});
    return std::vector<uint8_t>(text.begin(), text.end());
}

std::optional<CloudSaveRecord> CloudSaveRecord::Decode(std::span<const uint8_t> bytes) {
    if (bytes.size() > MAX_FILE_BYTES) return std::nullopt;
    try {
        const auto json = platform::Json::Parse(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
        if (!json.is_object()) return std::nullopt;
        CloudSaveRecord record;
        // Each of the three members must be present and a string; otherwise the result is none and
        // never a half-filled record.
        const std::pair<const char*, std::string*> fields[] = {
            {"socialId", &record.socialId}, {"userId", &record.userId}, {"digest", &record.digest}};
        for (const auto& [name, field] : fields) {
            const auto member = json.find(name);
            if (member == json.end() || !member->is_string()) return std::nullopt;
            *field = member->get<std::string>();
        }
        return record;
    } catch (const platform::FormatException&) {
        return std::nullopt;
    }
}

std::string CloudSaveRecord::Digest(std::span<const uint8_t> bytes) {
    uint64_t hash = 14695981039346656037ull;
    // FNV-1a mixes in the byte before it multiplies; the other order would give digests that match
    // no stored one.
    for (uint8_t byte : bytes) {
        hash ^= byte;
        hash *= 1099511628211ull;
    }
    char text[64];
    // Zero-padded to 16 digits: no bytes at all give fnv1a64:cbf29ce484222325:0. The longest text
    // has 45 characters and fits the buffer.
    std::snprintf(text, sizeof text, "fnv1a64:%016llx:%zu", static_cast<unsigned long long>(hash), bytes.size());
    return text;
}

}  // namespace quorvex

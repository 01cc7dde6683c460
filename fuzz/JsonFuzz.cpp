/*
 * Parses the input as JSON and aborts unless its compact and indented forms both read back to an
 * equal tree; objects also go through merging, lookup and text conversion, whose results are not
 * compared.
 */
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/json/Json.h"

using namespace platform;

// Whatever parses must write back to text that parses to the same tree.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    JsonValue value;
    if (!Json::TryParse(text, value)) return 0;
    const std::string compact = Json::Write(value);
    JsonValue again;
    if (!Json::TryParse(compact, again) || again != value) std::abort();
    // Equal trees could still be written differently, so the second compact text must match the
    // first exactly.
    if (Json::Write(again) != compact) std::abort();
    JsonValue indented;
    if (!Json::TryParse(Json::WriteIndented(value), indented) || indented != value) std::abort();
    if (value.is_object()) {
        JsonValue merged = value;
        Json::Merge(merged, value);
        for (const auto& [key, member] : value.items()) {
            (void)Json::Find(value, key);
            if (!member.is_object() && !member.is_array()) (void)Json::ToText(member);
        }
    }
    return 0;
}

/*
 * Turns path text into checked keys and back into one canonical form. Normalize runs Split, which
 * checks each key, and rebuilds the path with Join, so "/a/b/" becomes "a/b". Join itself checks
 * nothing.
 */
#include "platform/kits/clouddb/DatabasePath.h"

#include "platform/Exceptions.h"

namespace platform {

void DatabasePath::ValidateKey(std::string_view key) {
    auto fail = [&](const char* why) {
        throw ArgumentException("Invalid database key '" + std::string(key) + "': " + why, "path");
    };
    if (key.empty()) fail("a key cannot be empty.");
    if (key.size() > 768) fail("a key is at most 768 bytes.");
    // Unsigned, because UTF-8 bytes from 0x80 up could be negative as plain char and would then
    // fail the control character test.
    for (unsigned char c : key) {
        if (c < 0x20 || c == 0x7f) fail("control characters are not allowed.");
        if (c == '.' || c == '$' || c == '#' || c == '[' || c == ']' || c == '/') fail("it holds one of . $ # [ ] /.");
    }
}

std::vector<std::string> DatabasePath::Split(std::string_view path) {
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    while (!path.empty() && path.back() == '/') path.remove_suffix(1);
    std::vector<std::string> keys;
    if (path.empty()) return keys;
    size_t start = 0;
    while (true) {
        auto slash = path.find('/', start);
        auto key = path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        // Only outer slashes were stripped, so "a//b" yields an empty middle key, which is refused
        // here.
        ValidateKey(key);
        keys.emplace_back(key);
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return keys;
}

std::string DatabasePath::Normalize(std::string_view path) {
    std::string out;
    for (const auto& key : Split(path)) out = Join(out, key);
    return out;
}

std::string DatabasePath::Join(std::string_view parent, std::string_view key) {
    if (parent.empty()) return std::string(key);
    return std::string(parent) + "/" + std::string(key);
}

// Recurses through arrays as well, since an object inside one has member names too; scalars need
// no check.
void DatabasePath::ValidateValue(const nlohmann::ordered_json& value) {
    if (value.is_object()) {
        for (const auto& [key, child] : value.items()) {
            ValidateKey(key);
            ValidateValue(child);
        }
    } else if (value.is_array()) {
        for (const auto& child : value) ValidateValue(child);
    }
}

}  // namespace platform

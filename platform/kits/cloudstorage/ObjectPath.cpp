/*
 * Checks an object name part by part and returns it unchanged, or throws ArgumentException at the
 * first broken rule.
 */
#include "platform/kits/cloudstorage/ObjectPath.h"

#include "platform/Exceptions.h"

namespace platform {

std::string ObjectPath::Validate(std::string_view path) {
    auto fail = [&](const char* why) {
        throw ArgumentException("Invalid object name '" + std::string(path) + "': " + why, "path");
    };
    if (path.empty()) fail("a name cannot be empty.");
    if (path.size() > 1024) fail("a name is at most 1024 bytes.");
    if (path.front() == '/') fail("a name cannot be absolute.");
    size_t start = 0;
    // The "<=" catches a trailing slash: for "a/" the second round starts at 2, the length, and
    // finds an empty part.
    while (start <= path.size()) {
        auto slash = path.find('/', start);
        auto segment = path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        if (segment.empty()) fail("a name cannot have an empty part.");
        if (segment == "." || segment == "..") fail("a name cannot have a \".\" or \"..\" part.");
        if (segment.size() > 255) fail("each part is at most 255 bytes.");
        // Read as unsigned, since UTF-8 bytes above 0x7f could otherwise be negative and count as
        // control characters.
        for (unsigned char c : segment) {
            if (c < 0x20 || c == 0x7f || c == '\\') fail("control characters and \"\\\" are not allowed.");
        }
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return std::string(path);
}

std::string ObjectPath::Join(std::string_view parent, std::string_view child) {
    // Without this case an empty parent would give "/child", which is refused as absolute.
    if (parent.empty()) return Validate(child);
    return Validate(std::string(parent) + "/" + std::string(child));
}

}  // namespace platform

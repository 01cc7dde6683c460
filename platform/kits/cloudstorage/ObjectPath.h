#pragma once

#include <string>
#include <string_view>

namespace platform {

// Object names come from remote identities, so each "/"-separated segment must be a plain name:
// not empty, not "." or "..", without "\\" or control characters, at most 255 bytes; the whole
// path at most 1024 bytes and not absolute.
class ObjectPath {
public:
    // The path itself, or ArgumentException naming what is wrong.
    static std::string Validate(std::string_view path);
    static std::string Join(std::string_view parent, std::string_view child);
};

}  // namespace platform

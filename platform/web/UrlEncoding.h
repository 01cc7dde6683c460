#pragma once

#include <string>
#include <string_view>

namespace platform {

// Percent-encoding of URL parts: everything outside the unreserved set (letters, digits, "-", ".",
// "_", "~") becomes %XX with upper-case hex.
class UrlEncoding {
public:
    static std::string Encode(std::string_view text);
    // Encodes each "/"-separated segment, keeping the separators.
    static std::string EncodePath(std::string_view path);
    // Undoes Encode; a malformed escape is kept as it is.
    static std::string Decode(std::string_view text);
};

}  // namespace platform

#pragma once

#include <string>
#include <string_view>

namespace platform {

class Path {
public:
    // The name itself when it can stand as one file or URL segment; otherwise ArgumentException.
    // Refused: empty names, "/", "\\", "..", NUL, and so every absolute or climbing name. Every
    // name that comes from outside passes here before it joins a path or a URL.
    static std::string SafeName(std::string_view name);
};

}  // namespace platform

#pragma once

#include <string>

namespace quorvex {

struct AppVersion {
    // Dotted, such as a major and a minor number.
    std::string version;
    std::string build;
    // May be empty or blank.
    std::string appendix;
};

}  // namespace quorvex

#pragma once

#include <string>

namespace quorvex {

// Values written into the build.
struct BuildRuntimeConfiguration {
    std::string buildNumber;
    std::string versionAppendix;
};

}  // namespace quorvex

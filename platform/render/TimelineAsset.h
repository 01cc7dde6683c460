#pragma once

#include <string>

namespace platform {

// A timeline from content. Its tracks are not simulated; only its length matters headless.
struct TimelineAsset {
    std::string name;
    double duration = 0.0;
};

}  // namespace platform

#pragma once

#include <string>

#include "platform/scene/Object.h"

namespace platform {

// A timeline from content. Its tracks are not simulated; only its length matters headless.
class TimelineAsset : public Object {
public:
    TimelineAsset() = default;
    TimelineAsset(std::string name, double duration) : name(std::move(name)), duration(duration) {}
    ~TimelineAsset() override;

    std::string name;
    double duration = 0.0;
};

}  // namespace platform

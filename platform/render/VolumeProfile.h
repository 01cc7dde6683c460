#pragma once

#include <string>

#include "platform/scene/Object.h"

namespace platform {

// Post-processing settings from content; headless only its identity matters.
class VolumeProfile : public Object {
public:
    VolumeProfile() = default;
    explicit VolumeProfile(std::string name) : name(std::move(name)) {}
    ~VolumeProfile() override;

    std::string name;
};

}  // namespace platform

#pragma once

#include <string>

#include "platform/scene/Object.h"

namespace platform {

// Post-processing settings from content; headless only its identity matters.
class VolumeProfile : public Object {
public:
    static constexpr ObjectKind StaticKind = ObjectKind::DataAsset;

    VolumeProfile() = default;
    explicit VolumeProfile(std::string name) : name(std::move(name)) {}
    ObjectKind kind() const override { return ObjectKind::DataAsset; }

    std::string name;
};

}  // namespace platform

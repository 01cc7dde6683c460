#pragma once

#include <memory>

#include "platform/render/VolumeProfile.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

namespace platform {

// A post-processing volume on a camera; it keeps the profile it was given.
class Volume : public Component {
public:
    Volume() = default;
    Volume(const Volume& other) = default;

    bool isGlobal = true;
    float weight = 1.0f;
    float priority = 0.0f;
    ObjectRef<VolumeProfile> sharedProfile;
    ObjectRef<VolumeProfile> profile;

    static void DescribeFields(Fields<Volume>& fields);
};

}  // namespace platform

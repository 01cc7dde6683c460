#pragma once

#include "platform/assets/DataAsset.h"

namespace platform {
template <typename Owner>
class Fields;
}  // namespace platform

namespace quorvex {

// Easing rates (per second) and zoom limits of the level camera rig.
class FollowCameraConfiguration : public platform::DataAsset {
public:
    float followSpeed = 0;
    float transitionSpeed = 0;
    float zoomSpeed = 0;
    // Used when no target zoom is set (0) and by a zoom reset.
    float defaultZoom = 0;
    float minZoom = 0;
    float maxZoom = 0;

    static void DescribeFields(platform::Fields<FollowCameraConfiguration>& fields);
};

}  // namespace quorvex

#pragma once

#include "platform/assets/DataAsset.h"
#include "platform/render/animation/AnimationCurve.h"
#include "platform/scene/ObjectRef.h"

#include "Level/Run/Camera/FollowCameraConfiguration.h"

namespace quorvex {

// The level camera's authored settings; the level itself reads only the zoom curve, the rest is
// kept for the content that carries it.
class CameraConfiguration : public platform::DataAsset {
public:
    platform::ObjectRef<FollowCameraConfiguration> followCameraConfiguration;
    float infinteMapDefaultZoom = 0;
    float infiniteVerticalMapDefaultZoom = 0;
    float containedMapDefaultZoom = 0;
    float minimumDistanceToFollowPlayerX = 0;
    float minimumDistanceToFollowPlayerY = 0;
    float minimumDistanceToFollowPlayerXVerticalMap = 0;
    // Target zoom by level time in seconds, for endless levels.
    platform::AnimationCurve infinteMapZoomCurve;

    static void DescribeFields(platform::Fields<CameraConfiguration>& fields);
};

}  // namespace quorvex

/*
 * Lists the fields of the two camera assets, each under a string equal to its member's name, and
 * registers both types with the platform. The chained Add calls only pair names with member
 * pointers; no value is checked here.
 */
#include "Level/Run/Camera/CameraConfiguration.h"

#include "platform/render/animation/AnimationCurveCodec.h"
#include "platform/scene/Fields.h"

namespace quorvex {

void FollowCameraConfiguration::DescribeFields(platform::Fields<FollowCameraConfiguration>& fields) {
    fields.Add("followSpeed", &FollowCameraConfiguration::followSpeed)
        .Add("transitionSpeed", &FollowCameraConfiguration::transitionSpeed)
        .Add("zoomSpeed", &FollowCameraConfiguration::zoomSpeed)
        .Add("defaultZoom", &FollowCameraConfiguration::defaultZoom)
        .Add("minZoom", &FollowCameraConfiguration::minZoom)
        .Add("maxZoom", &FollowCameraConfiguration::maxZoom);
}

// The follow settings are described as a reference to a separate asset, not as values inside this
// one. The keys repeat the members' spelling, infinte included, so a search for a key has to use
// that form.
void CameraConfiguration::DescribeFields(platform::Fields<CameraConfiguration>& fields) {
    fields.Add("followCameraConfiguration", &CameraConfiguration::followCameraConfiguration)
        .Add("infinteMapDefaultZoom", &CameraConfiguration::infinteMapDefaultZoom)
        .Add("infiniteVerticalMapDefaultZoom", &CameraConfiguration::infiniteVerticalMapDefaultZoom)
        .Add("containedMapDefaultZoom", &CameraConfiguration::containedMapDefaultZoom)
        .Add("minimumDistanceToFollowPlayerX", &CameraConfiguration::minimumDistanceToFollowPlayerX)
        .Add("minimumDistanceToFollowPlayerY", &CameraConfiguration::minimumDistanceToFollowPlayerY)
        .Add("minimumDistanceToFollowPlayerXVerticalMap", &CameraConfiguration::minimumDistanceToFollowPlayerXVerticalMap)
        .Add("infinteMapZoomCurve", &CameraConfiguration::infinteMapZoomCurve);
}

PLATFORM_REGISTER_TYPE(FollowCameraConfiguration)
PLATFORM_REGISTER_TYPE(CameraConfiguration)

}  // namespace quorvex

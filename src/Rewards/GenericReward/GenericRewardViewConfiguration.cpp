#include "Rewards/GenericReward/GenericRewardViewConfiguration.h"

#include "Utils/Content/DescribedRecordCodec.h"
#include "platform/render/animation/AnimationCurveCodec.h"
#include "platform/scene/Fields.h"

namespace quorvex {
namespace {

struct DescribeAnimation {
    template <class Builder>
    void operator()(Builder& b, ResourcePresentationAnimation& r) const {
        b("hoverTimeline", r.hoverTimeline);
        b("showResourceAnimationType", r.showResourceAnimationType);
        b("showDuration", r.showDuration);
        b("showDelayBetweenRewards", r.showDelayBetweenRewards);
        b("showTranslateX", r.showTranslateX);
        b("showTranslateY", r.showTranslateY);
        b("showContentScale", r.showContentScale);
        b("showTimeline", r.showTimeline);
        b("hideResourceAnimationType", r.hideResourceAnimationType);
        b("hideDuration", r.hideDuration);
        b("hideDelayBetweenRewards", r.hideDelayBetweenRewards);
        b("hideTranslateX", r.hideTranslateX);
        b("hideTranslateY", r.hideTranslateY);
        b("hideContentScale", r.hideContentScale);
        b("hideTimeline", r.hideTimeline);
        b("particlePlayer", r.particlePlayer);
    }
};

}  // namespace
}  // namespace quorvex

namespace platform {

template <>
struct FieldCodec<quorvex::ResourcePresentationAnimation>
    : DescribedRecordCodec<quorvex::ResourcePresentationAnimation, quorvex::DescribeAnimation> {};

}  // namespace platform

namespace quorvex {

void GenericRewardViewConfiguration::DescribeFields(platform::Fields<GenericRewardViewConfiguration>& fields) {
    fields.Add("resourcePresentationDict", &GenericRewardViewConfiguration::resourcePresentationDict);
}

PLATFORM_REGISTER_TYPE(GenericRewardViewConfiguration)

}  // namespace quorvex

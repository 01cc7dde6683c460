#pragma once

#include "Data/Presentation/ResourceAnimationType.h"
#include "platform/render/animation/AnimationCurve.h"
#include "platform/render/animation/TimelineAsset.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"

namespace quorvex {

// How reward views fly in, hover and fly out: along curves over 0..1 or by playing timelines.
// Views share one record, so a change made through one view shows in the others.
class ResourcePresentationAnimation {
public:
    platform::ObjectRef<platform::TimelineAsset> hoverTimeline;

    ResourceAnimationType showResourceAnimationType{};
    float showDuration = 0;
    float showDelayBetweenRewards = 0;
    platform::AnimationCurve showTranslateX;
    platform::AnimationCurve showTranslateY;
    platform::AnimationCurve showContentScale;
    platform::ObjectRef<platform::TimelineAsset> showTimeline;

    ResourceAnimationType hideResourceAnimationType{};
    float hideDuration = 0;
    float hideDelayBetweenRewards = 0;
    platform::AnimationCurve hideTranslateX;
    platform::AnimationCurve hideTranslateY;
    platform::AnimationCurve hideContentScale;
    platform::ObjectRef<platform::TimelineAsset> hideTimeline;

    platform::ObjectRef<platform::GameObject> particlePlayer;
};

}  // namespace quorvex

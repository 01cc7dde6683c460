#pragma once

// How content writes a reward view's show, hover and hide settings: an object of the record's
// field names. Include it where such a record is a described field.
#include <memory>

#include "Data/Presentation/ResourcePresentationAnimation.h"
#include "Utils/Content/DescribedRecordCodec.h"
#include "platform/render/animation/AnimationCurveCodec.h"
#include "platform/scene/Fields.h"

namespace quorvex {

struct DescribeResourcePresentationAnimation {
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

}  // namespace quorvex

namespace platform {

template <>
struct FieldCodec<quorvex::ResourcePresentationAnimation>
    : DescribedRecordCodec<quorvex::ResourcePresentationAnimation, quorvex::DescribeResourcePresentationAnimation> {};

// A shared record is read into a record of its own.
template <>
struct FieldCodec<std::shared_ptr<quorvex::ResourcePresentationAnimation>> {
    static constexpr FieldKind kind = FieldKind::Value;
    static void Read(const FixtureJson& json, std::shared_ptr<quorvex::ResourcePresentationAnimation>& value, FixtureContext& context) {
        auto read = std::make_shared<quorvex::ResourcePresentationAnimation>();
        FieldCodec<quorvex::ResourcePresentationAnimation>::Read(json, *read, context);
        value = std::move(read);
    }
    static void Remap(std::shared_ptr<quorvex::ResourcePresentationAnimation>&, const ObjectRemap&) {}
    static void ForEachObject(const std::shared_ptr<quorvex::ResourcePresentationAnimation>&, const std::function<void(Object*)>&) {}
};

}  // namespace platform

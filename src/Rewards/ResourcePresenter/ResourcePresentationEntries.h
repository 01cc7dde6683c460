#pragma once

#include <string>

#include "Data/ResourceType.h"
#include "Rewards/ResourcePresenter/ResourceView.h"
#include "platform/render/Sprite.h"
#include "platform/scene/ObjectRef.h"

namespace platform {
template <typename Owner>
class Fields;
}  // namespace platform

namespace quorvex {

// How one resource type looks inline: the rich-text markup of its icon.
struct ResourcePresentationDataInline {
    ResourceType resourcetype{};
    std::string icon;

    static void DescribeFields(platform::Fields<ResourcePresentationDataInline>& fields);
};

// The view template one resource type is shown with.
struct ResourcePresentationData {
    ResourceType resourcetype{};
    platform::ObjectRef<ResourceView> viewTemplate;

    static void DescribeFields(platform::Fields<ResourcePresentationData>& fields);
};

// The plain picture of one resource type.
struct ResourcePresentationDataGraphic {
    ResourceType resourcetype{};
    platform::ObjectRef<platform::Sprite> sprite;

    static void DescribeFields(platform::Fields<ResourcePresentationDataGraphic>& fields);
};

}  // namespace quorvex

#pragma once

#include "Data/Presentation/ResourcePresentationAnimation.h"
#include "Data/Presentation/ResourcePresentationAnimationType.h"
#include "platform/assets/DataAsset.h"
#include "platform/core/SerializableDictionary.h"

namespace platform {
template <typename Owner>
class Fields;
}  // namespace platform

namespace quorvex {

// The show, hover and hide settings of reward views for each form of presentation. A form
// without an entry cannot be presented.
class GenericRewardViewConfiguration : public platform::DataAsset {
public:
    platform::SerializableDictionary<ResourcePresentationAnimationType, ResourcePresentationAnimation> resourcePresentationDict;

    static void DescribeFields(platform::Fields<GenericRewardViewConfiguration>& fields);
};

}  // namespace quorvex

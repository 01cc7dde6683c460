#pragma once

#include "Data/ResourceKey.h"
#include "Data/Presentation/ResourceLocator.h"
#include "Data/Presentation/RewardPresentationDataBase.h"
#include "platform/math/Vector3.h"

namespace quorvex {

// Presents each resource as a flying text at its locator, shifted by the offset.
class FlyTextPresentationData : public RewardPresentationDataBase {
public:
    ResourcePresentationAnimationType GetPresentationAnimationType() const override {
        return ResourcePresentationAnimationType::FlyText;
    }

    ResourceKeyMap<ResourceLocator> resourceLocators;
    platform::Vector3 flyTextOffset;
};

}  // namespace quorvex

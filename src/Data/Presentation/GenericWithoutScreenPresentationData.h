#pragma once

#include "Data/ResourceKey.h"
#include "Data/Presentation/RewardPresentationDataBase.h"
#include "platform/math/Vector3.h"

namespace quorvex {

// Presents the resources without a reward screen, each starting at its world position.
class GenericWithoutScreenPresentationData : public RewardPresentationDataBase {
public:
    ResourcePresentationAnimationType GetPresentationAnimationType() const override {
        return ResourcePresentationAnimationType::GenericWithoutScreen;
    }

    ResourceKeyMap<platform::Vector3> resourceLocators;
};

}  // namespace quorvex

/*
 * Describes how flying texts look and which controller type each setting belongs to. The pointers
 * are raw and nothing here deletes them, so the settings must outlive the controllers that keep
 * them.
 */
#pragma once

#include <map>
#include <vector>

#include "FlyText/FlyTextEmissionData.h"
#include "platform/math/Vector2.h"

namespace platform {
class GameObject;
}

namespace quorvex {

class IFlyTextControllerConfiguration {
public:
    virtual ~IFlyTextControllerConfiguration() = default;
};

class FlyTextControllerConfigurationBase : public IFlyTextControllerConfiguration {
public:
    // Carries a FlyTextView.
    platform::GameObject* viewTemplate = nullptr;
    // Added to the emission's x and y; z is not affected.
    platform::Vector2 offsets;
    float scale = 1.0f;
    // Waited out before a view is taken, so a delayed text occupies no view.
    float animationDelaySeconds = 0.0f;
};

// FlyTextSystemBase casts to this exact branch of the hierarchy; a Text entry of another kind
// becomes null and is refused by the controller.
class FlyTextTextControllerConfiguration : public FlyTextControllerConfigurationBase {};

class IFlyTextFeatureConfiguration {
public:
    virtual ~IFlyTextFeatureConfiguration() = default;
    virtual std::map<FlyTextControllerType, IFlyTextControllerConfiguration*> GetConfigurations() const = 0;
};

class FlyTextFeatureConfiguration : public IFlyTextFeatureConfiguration {
public:
    struct Configuration {
        FlyTextControllerType type = FlyTextControllerType::Text;
        FlyTextControllerConfigurationBase* configuration = nullptr;
    };
    std::vector<Configuration> configurations;

    // A type listed twice is refused.
    std::map<FlyTextControllerType, IFlyTextControllerConfiguration*> GetConfigurations() const override;
};

}  // namespace quorvex

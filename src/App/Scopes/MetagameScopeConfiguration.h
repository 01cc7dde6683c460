#pragma once

#include "FlyText/FlyTextConfiguration.h"
#include "Game/Tutorial/TutorialConfiguration.h"
#include "Hub/Screens/MetagameScreenConfiguration.h"
#include "platform/assets/DataAsset.h"
#include "platform/scene/ObjectRef.h"

namespace platform {
template <typename Owner>
class Fields;
}

namespace quorvex {

// What the hub scope hands to its services. The fly-text record has no content form and is set
// in code; the rest load from content.
class MetagameScopeConfiguration : public platform::DataAsset {
public:
    platform::ObjectRef<MetagameScreenConfiguration> metagameScreenConfiguration;
    FlyTextFeatureConfiguration flyTextFeatureConfiguration;
    platform::ObjectRef<TutorialConfiguration> tutorialConfiguration;

    static void DescribeFields(platform::Fields<MetagameScopeConfiguration>& fields);
};

}  // namespace quorvex

#pragma once

#include "platform/assets/DataAsset.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"

namespace platform {
template <typename Owner>
class Fields;
}

namespace quorvex {

// The templates of the hub's own screens and of its locators object.
class MetagameScreenConfiguration : public platform::DataAsset {
public:
    using Template = platform::ObjectRef<platform::GameObject>;

    Template hudScreen;
    Template bottomHudScreen;
    Template resourceHudScreen;
    // Made by the view system alone; the screen system never creates it.
    Template metaLocatorsPrefab;
    Template vanScreen;
    Template silverCrateScreen;
    Template goldenCrateScreen;
    Template powerupsRewardFtueScreen;

    static void DescribeFields(platform::Fields<MetagameScreenConfiguration>& fields);
};

}  // namespace quorvex

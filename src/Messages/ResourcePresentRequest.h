#pragma once

#include <memory>

#include "Contracts/IResourceGroup.h"
#include "Data/Presentation/ResourcePresentationType.h"
#include "Data/Presentation/ResourceStyle.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Transform.h"

namespace quorvex {

// Answered by ResourcePresenterSystem. The views are made under the parent.
struct ResourcePresentRequest {
    std::shared_ptr<IResourceGroup> resourceGroup;
    platform::ObjectRef<platform::Transform> parent;
    ResourceStyle resourceViewStyle{};
    ResourcePresentationType resourcePresentationType{};
    bool shouldEnableText = false;
    bool withPrefix = false;
};

}  // namespace quorvex

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/render/Sprite.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Transform.h"

#include "Data/Resources/IResourceGroup.h"
#include "Data/Presentation/ResourcePresentationType.h"
#include "Data/Presentation/ResourceStyle.h"
#include "Data/ResourceType.h"

namespace quorvex {

// The views sit above the messages; the records only carry them.
class IResourceView;

// Answered by ResourcePresenterSystem.

// The views are made under the parent.
struct ResourcePresentRequest {
    std::shared_ptr<IResourceGroup> resourceGroup;
    platform::ObjectRef<platform::Transform> parent;
    ResourceStyle resourceViewStyle{};
    ResourcePresentationType resourcePresentationType{};
    bool shouldEnableText = false;
    bool withPrefix = false;
};

// The text for an inline presentation, or the views made for a two-dimensional one. A view
// whose object has been destroyed meanwhile stays readable, and its scene calls then throw.
struct ResourcePresentResponse {
    std::string resourceString;
    std::vector<std::shared_ptr<IResourceView>> resourceViewObjects;
};

struct ResourceGraphicRequest {
    ResourceType resourceType{};
    std::string resourceId;
};

struct ResourceGraphicResponse {
    platform::ObjectRef<platform::Sprite> icon;
    platform::ObjectRef<platform::GameObject> iconTemplate;
    platform::ObjectRef<platform::GameObject> iconTemplateParent;
};

}  // namespace quorvex

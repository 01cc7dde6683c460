#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/render/Sprite.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

#include "Data/ResourceType.h"
#include "Data/Resources/IResourceGroup.h"
#include "Shared/Templates/Contracts/ResourceGroupTypes.h"

namespace quorvex {

class GearResourceItem;

// How one resource shows in a slot: its amount text and its icon, as a sprite or as a template
// object (with an optional parent template) to clone in place of the icon image.
struct ResourceViewData {
    std::string text;
    platform::ObjectRef<platform::Sprite> icon;
    platform::ObjectRef<platform::GameObject> iconTemplate;
    platform::ObjectRef<platform::GameObject> iconParentTemplate;
};

class ITemplateResourceProvider {
public:
    virtual ~ITemplateResourceProvider() = default;

    virtual std::shared_ptr<IResourceGroup> ParseAndConvert(const std::string& resourceString) = 0;
    virtual platform::Task<platform::ObjectRef<platform::Sprite>> GetGearSprite(
        std::shared_ptr<GearResourceItem> gearResourceItem, platform::CancellationToken cancellationToken) = 0;
    virtual ResourceViewData GetViewDataForResource(ResourceType resourceType, const std::string& resourceId,
                                                    int64_t amount, TextFormatType textFormatType) = 0;
    virtual std::string Format(ResourceType resourceType, int64_t value, TextFormatType textFormatType) = 0;
};

}  // namespace quorvex

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Resource/GearResourceItem.h"
#include "platform/core/FunctionChain.h"
#include "platform/render/Sprite.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

namespace quorvex {

// Lets lower layers reach the gear assets: slots the gear-asset system fills when it is made and
// empties when it is disposed. Each slot runs its functions in the order added and answers the
// last one's result.
class IGearProxyService {
public:
    // The loads of newly owned gear still running.
    using NewGearLoadTasks = platform::FunctionChain<std::vector<platform::Task<>>(platform::CancellationToken)>;
    // The picture of a gear by asset id, rarity text and element text; null when none is loaded.
    using GearSprite = platform::FunctionChain<platform::ObjectRef<platform::Sprite>(
        const std::string& gearAssetId, const std::string& rarity, const std::string& elementType)>;
    // Loads a gear's picture only to show it, not to own it.
    using GearAssetForPresentation = platform::FunctionChain<platform::Task<platform::ObjectRef<platform::Sprite>>(
        std::shared_ptr<GearResourceItem> gearResourceItem, platform::CancellationToken cancellationToken)>;

    virtual ~IGearProxyService() = default;

    virtual NewGearLoadTasks& GetNewGearLoadTasks() = 0;
    virtual GearSprite& GetGearSprite() = 0;
    virtual GearAssetForPresentation& LoadGearAssetForPresentationOnly() = 0;
};

}  // namespace quorvex

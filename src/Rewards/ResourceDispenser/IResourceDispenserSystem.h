#pragma once

#include <memory>
#include <string>
#include <utility>

#include "Data/Presentation/ICompleteHandle.h"
#include "Data/ResourceKey.h"
#include "Data/Resources/IResourceGroup.h"

namespace quorvex {

using CompleteHandleMap = ResourceKeyMap<std::shared_ptr<ICompleteHandle>>;

// Grants a resource group: wallet transactions, triggers and gear.
class IResourceDispenserSystem {
public:
    virtual ~IResourceDispenserSystem() = default;

    // The group given, with its drawn amounts written in, and, when deferred, the handle of each
    // begun transaction by (type, key).
    virtual std::pair<std::shared_ptr<IResourceGroup>, CompleteHandleMap> Dispense(std::shared_ptr<IResourceGroup> resourceGroup,
                                                                                  bool deferred, const std::string& source) = 0;
};

}  // namespace quorvex

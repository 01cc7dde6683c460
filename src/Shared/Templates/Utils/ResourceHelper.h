#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Data/Resources/IResourceGroup.h"
#include "Data/Resources/IResourceItem.h"
#include "Data/ResourceType.h"
#include "platform/compat/Decimal.h"
#include "Resource/AllowanceResourceItem.h"
#include "Resource/SimpleResourceGroup.h"

namespace quorvex {

// Resource items and groups built in code, without a resource string.
class ResourceHelper {
public:
    // A trigger item for Trigger, a dynamic item (with the custom text) for Dynamic, otherwise a
    // simple item of the type. The ranges are not applied: the amount is fixed.
    static std::shared_ptr<IResourceItem> CreateResource(ResourceType resourceType, int64_t amount, int64_t minRange,
                                                         int64_t maxRange, const std::string& resourceKey, bool isHidden,
                                                         bool isAmountHidden, const std::string& customText);
    static std::shared_ptr<AllowanceResourceItem> CreateAllowance(const platform::Decimal& amount);

    static std::shared_ptr<SimpleResourceGroup> CreateSimpleResourceGroup(ResourceType resourceType, int64_t amount,
                                                                          int64_t minRange, int64_t maxRange,
                                                                          const std::string& resourceKey, bool isHidden,
                                                                          bool isAmountHidden, const std::string& customText);
    static std::shared_ptr<SimpleResourceGroup> CreateSimpleResourceGroup(ResourceItemList items, ResourceGroupList childGroups);
    static std::shared_ptr<SimpleResourceGroup> CreateSimpleResourceGroup(std::shared_ptr<IResourceItem> item);

    static std::shared_ptr<SimpleResourceGroup> GetCoinsGroup(int64_t amount);
    static std::shared_ptr<SimpleResourceGroup> GetEnergyGroup(int64_t amount, const std::string& key);
    static std::shared_ptr<SimpleResourceGroup> GetGemsGroup(int64_t amount, const std::string& key);
    static std::shared_ptr<SimpleResourceGroup> GetDynamicGroup(int64_t amount, const std::string& key, bool isHidden,
                                                                bool isAmountHidden, const std::string& customText);
};

class ResourceExtensions {
public:
    // The amount is still to be rolled.
    static bool HasRandomAmount(const IResourceItem& item) { return item.MaxRange() > 0; }
};

}  // namespace quorvex

#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "platform/compat/Decimal.h"

#include "Data/Presentation/ResourceFormatType.h"
#include "Data/ResourceType.h"
#include "Data/Resources/IResourceGroup.h"
#include "Data/Resources/IResourceItem.h"
#include "Messages/Resource/Conversion.h"

namespace quorvex {

// Allowance amounts to amounts of the selected chapter and back, and groups flattened into plain
// items. A missing allowance raises IndexOutOfRangeException
// "[ResourceConverterSystem] Could no find coin allowance for area {chapter}".
class IResourceConverterSystem {
public:
    virtual ~IResourceConverterSystem() = default;

    // An item of an allowance group, or an allowance item, converts; any other amount stays.
    virtual AllowanceConvertResponse ConvertAllowance(const std::shared_ptr<IResourceItem>& item,
                                                      const std::shared_ptr<IResourceGroup>& resourceGroup) = 0;
    virtual AllowanceConvertResponse ConvertAllowance(const std::string& allowanceName, ResourceType resourceType,
                                                      const platform::Decimal& allowanceAmount) = 0;
    virtual std::shared_ptr<IResourceGroup> ConvertAndSquash(const std::shared_ptr<IResourceGroup>& group) = 0;
    virtual std::shared_ptr<IResourceGroup> Squash(const std::shared_ptr<IResourceGroup>& group) = 0;
    virtual int64_t GetAllowanceValue(const std::string& allowanceName, ResourceType resourceType) = 0;
    virtual platform::Decimal RevertToAllowance(const std::string& allowanceName, ResourceType resourceType, int64_t amount) = 0;
    // The items of every group in order; absent groups add nothing.
    virtual std::shared_ptr<IResourceGroup> CombineResourceGroups(std::span<const std::shared_ptr<IResourceGroup>> resourceGroups) = 0;
    virtual AllowanceRandomRangeConvertResponse ConvertAllowanceRandomRange(const std::shared_ptr<IResourceItem>& resourceItem,
                                                                            const std::shared_ptr<IResourceGroup>& resourceGroup,
                                                                            int64_t min, int64_t max, ResourceFormatType formatType) = 0;
};

}  // namespace quorvex

/*
 * Defines request and response pairs for turning resource items into amounts, reverting amounts to
 * allowances and squashing groups. Conversions of a single item also take a resource group
 * alongside it.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/compat/Decimal.h"

#include "Data/Resources/IResourceGroup.h"
#include "Data/Resources/IResourceItem.h"
#include "Data/Presentation/ResourceFormatType.h"

namespace quorvex {

// Answered by ResourceConverterSystem.

struct AllowanceConvertRequest {
    std::shared_ptr<IResourceItem> item;
    std::shared_ptr<IResourceGroup> resourceGroup;
};

struct AllowanceConvertResponse {
    int64_t amount = 0;
    int64_t amountBeforeRounding = 0;
};

struct AllowanceRandomRangeConvertRequest {
    std::shared_ptr<IResourceItem> resourceItem;
    std::shared_ptr<IResourceGroup> resourceGroup;
    int64_t min = 0;
    int64_t max = 0;
    ResourceFormatType formatType{};
};

// Gives each bound both as a number and as text, plus one string for the range, so a caller need
// not format them again.
struct AllowanceRandomRangeConvertResponse {
    int64_t minAllowance = 0;
    int64_t maxAllowance = 0;
    std::string minAllowanceFormatted;
    std::string maxAllowanceFormatted;
    std::string range;
};

struct RevertToAllowanceRequest {
    std::shared_ptr<IResourceItem> item;
    std::shared_ptr<IResourceGroup> resourceGroup;
    int64_t amount = 0;
};

struct RevertToAllowanceResponse {
    // A Decimal, so the reverted allowance can keep a fraction that the integer amount in the
    // request cannot.
    platform::Decimal amount;
};

struct ResourceSquashConvertRequest {
    std::shared_ptr<IResourceGroup> resources;
};

struct ResourceSquashConvertResponse {
    // A group again, so the result can be passed on wherever the input group was accepted.
    std::shared_ptr<IResourceGroup> resources;
};

}  // namespace quorvex

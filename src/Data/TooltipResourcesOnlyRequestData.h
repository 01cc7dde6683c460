/*
 * Carries a tooltip request that shows a group of resources and no text.
 */
#pragma once

#include <memory>

#include "src/Contracts/IResourceGroup.h"
#include "src/Contracts/ITooltipRequestData.h"
#include "src/Data/TooltipResourcesPresentationData.h"

namespace quorvex {

struct TooltipResourcesOnlyRequestData : public ITooltipRequestData {
    TooltipResourcesPresentationData resourcesPresentationData;
    // Shared ownership keeps the group alive as long as the request; it is null until assigned.
    std::shared_ptr<IResourceGroup> resourceGroup;
};

}  // namespace quorvex

/*
 * Carries a tooltip request that shows a text together with a group of resources.
 */
#pragma once

#include <memory>
#include <string>

#include "src/Contracts/IResourceGroup.h"
#include "src/Contracts/ITooltipRequestData.h"
#include "src/Data/TooltipResourcesPresentationData.h"

namespace quorvex {

struct TooltipTextAndResourcesRequestData : public ITooltipRequestData {
    std::string localizedText;
    TooltipResourcesPresentationData resourcesPresentationData;
    // Null until assigned; afterwards the request is one of the group's owners and keeps it alive.
    std::shared_ptr<IResourceGroup> resourceGroup;
};

}  // namespace quorvex

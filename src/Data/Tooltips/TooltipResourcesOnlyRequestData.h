#pragma once

#include <memory>

#include "Contracts/IResourceGroup.h"
#include "Contracts/ITooltipRequestData.h"
#include "Data/Tooltips/TooltipResourcesPresentationData.h"

namespace quorvex {

struct TooltipResourcesOnlyRequestData : public ITooltipRequestData {
    TooltipResourcesPresentationData resourcesPresentationData;
    std::shared_ptr<IResourceGroup> resourceGroup;
};

}  // namespace quorvex

/*
 * Carries a tooltip request that shows a group of resources and no text.
 */
#pragma once

#include <memory>

#include "Data/Resources/IResourceGroup.h"
#include "Data/Tooltips/ITooltipRequestData.h"
#include "Data/Tooltips/TooltipResourcesPresentationData.h"

namespace quorvex {

struct TooltipResourcesOnlyRequestData : public ITooltipRequestData {
    TooltipResourcesPresentationData resourcesPresentationData;
    // Null until assigned; shared ownership then keeps the group alive as long as the request.
    std::shared_ptr<IResourceGroup> resourceGroup;
};

}  // namespace quorvex

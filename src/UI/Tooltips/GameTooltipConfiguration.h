/*
 * Declares the tooltip asset, which maps each template type to the view that gets cloned for it
 * and holds the screen grid that decides where a bubble sits.
 */
#pragma once

#include <vector>

#include "Data/Tooltips/TooltipArrowParams.h"
#include "Data/Tooltips/TooltipPositionalParams.h"
#include "Data/Tooltips/TooltipTemplateType.h"
#include "UI/Tooltips/GameTooltipViewBase.h"
#include "platform/assets/DataAsset.h"
#include "platform/core/SerializableDictionary.h"
#include "platform/math/Vector2.h"
#include "platform/scene/ObjectRef.h"

namespace quorvex {

// A rectangle of the screen, in normalised coordinates (bounds included), and the bubble placement
// for targets inside it.
struct TooltipGridCellParameters {
    platform::Vector2 minPositionNormalized;
    platform::Vector2 maxPositionNormalized;
    TooltipPositionalParams tooltipPivots;
    TooltipArrowParams arrowParams;

    static void DescribeFields(platform::Fields<TooltipGridCellParameters>& fields);
};

class GameTooltipConfiguration : public platform::DataAsset {
public:
    platform::SerializableDictionary<TooltipTemplateType, platform::ObjectRef<GameTooltipViewBase>> _templatesDictionary;
    // The order matters: the index of a cell is cast to TooltipGridPosition, and the first cell
    // that contains the target wins where cells overlap or share a border.
    std::vector<TooltipGridCellParameters> genericTooltipGridData;

    static void DescribeFields(platform::Fields<GameTooltipConfiguration>& fields);
};

}  // namespace quorvex

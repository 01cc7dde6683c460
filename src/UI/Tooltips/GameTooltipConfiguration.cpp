/*
 * Lists the fields of the tooltip asset and its grid cells for the platform, using the codecs
 * header for the tooltip types.
 */
#include "UI/Tooltips/GameTooltipConfiguration.h"

#include "Data/Tooltips/TooltipFieldCodecs.h"

namespace quorvex {

void TooltipGridCellParameters::DescribeFields(platform::Fields<TooltipGridCellParameters>& fields) {
    using R = TooltipGridCellParameters;
    fields.Add("minPositionNormalized", &R::minPositionNormalized)
        .Add("maxPositionNormalized", &R::maxPositionNormalized)
        .Add("tooltipPivots", &R::tooltipPivots)
        .Add("arrowParams", &R::arrowParams);
}

void GameTooltipConfiguration::DescribeFields(platform::Fields<GameTooltipConfiguration>& fields) {
    fields.Add("_templatesDictionary", &GameTooltipConfiguration::_templatesDictionary)
        .Add("genericTooltipGridData", &GameTooltipConfiguration::genericTooltipGridData);
}

// Only the asset is registered as a type; the cells are described as part of its grid list.
PLATFORM_REGISTER_TYPE(GameTooltipConfiguration)

}  // namespace quorvex

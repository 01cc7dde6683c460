/*
 * Describes the pointer-hint settings to the platform's field system, level by level: the asset
 * lists one field, that field's type lists the template and the dictionary, and the dictionary's
 * entries list their own values.
 */
#include "UI/PointerHints/GamePointerHintConfiguration.h"

#include "Data/Tooltips/TooltipFieldCodecs.h"

namespace quorvex {

void GamePointerHintConfiguration::PointerHintInfo::DescribeFields(platform::Fields<PointerHintInfo>& fields) {
    using R = PointerHintInfo;
    // Each name is paired by hand with its member, so a member added to the struct is not
    // described until it is added here as well.
    fields.Add("offset", &R::offset)
        .Add("rotation", &R::rotation)
        .Add("pointerAnchor", &R::pointerAnchor)
        .Add("pointerPivot", &R::pointerPivot)
        .Add("parentPivot", &R::parentPivot)
        .Add("flipY", &R::flipY)
        .Add("tooltipTemplate", &R::tooltipTemplate)
        .Add("tooltipLocalPosition", &R::tooltipLocalPosition)
        .Add("tooltipLocalizationKey", &R::tooltipLocalizationKey)
        .Add("appearTimeline", &R::appearTimeline)
        .Add("idleTimeline", &R::idleTimeline)
        .Add("disappearTimeline", &R::disappearTimeline);
}

void GamePointerHintConfiguration::PointerHintData::DescribeFields(platform::Fields<PointerHintData>& fields) {
    fields.Add("pointerHintTemplate", &PointerHintData::pointerHintTemplate)
        .Add("hintViewInfoList", &PointerHintData::hintViewInfoList);
}

// The nested data is listed as a single field; its contents come from the DescribeFields of its
// own type.
void GamePointerHintConfiguration::DescribeFields(platform::Fields<GamePointerHintConfiguration>& fields) {
    fields.Add("pointerHintData", &GamePointerHintConfiguration::pointerHintData);
}

PLATFORM_REGISTER_TYPE(GamePointerHintConfiguration)

}  // namespace quorvex

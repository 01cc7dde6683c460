/*
 * Describes the tutorial settings field by field under string keys, with the asset exposing one
 * nested block that describes its own two fields, and registers the asset's type.
 */
#include "Game/Tutorial/TutorialConfiguration.h"

#include "Data/Tooltips/TooltipFieldCodecs.h"

namespace quorvex {

void TutorialLocalData::DescribeFields(platform::Fields<TutorialLocalData>& fields) {
    fields.Add("chatBubbleDataDict", &TutorialLocalData::chatBubbleDataDict)
        .Add("quorvexWelcomeGuideEntryDelay", &TutorialLocalData::quorvexWelcomeGuideEntryDelay);
}

void TutorialConfiguration::DescribeFields(platform::Fields<TutorialConfiguration>& fields) {
    fields.Add("tutorialLocalData", &TutorialConfiguration::tutorialLocalData);
}

PLATFORM_REGISTER_TYPE(TutorialConfiguration)

}  // namespace quorvex

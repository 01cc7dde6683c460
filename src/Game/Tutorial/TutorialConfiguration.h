#pragma once

#include "Data/Tooltips/ChatBubbleDataEntry.h"
#include "Data/Tooltips/TutorialTooltipType.h"
#include "platform/assets/DataAsset.h"
#include "platform/core/SerializableDictionary.h"

namespace quorvex {

using ChatBubbleDataDict = platform::SerializableDictionary<TutorialTooltipType, ChatBubbleDataEntry>;

struct TutorialLocalData {
    ChatBubbleDataDict chatBubbleDataDict;
    float quorvexWelcomeGuideEntryDelay = 0;
};

class TutorialConfiguration : public platform::DataAsset {
public:
    TutorialLocalData tutorialLocalData;
};

}  // namespace quorvex

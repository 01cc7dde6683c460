/*
 * Holds the tutorial settings as a data asset: chat bubble entries looked up by tooltip type, and
 * one delay value.
 */
#pragma once

#include "Data/Tooltips/ChatBubbleDataEntry.h"
#include "Data/Tooltips/TutorialTooltipType.h"
#include "platform/assets/DataAsset.h"
#include "platform/core/SerializableDictionary.h"

namespace platform {
// Declared only, since the headers below take it by reference; code that adds fields needs the
// full definition.
template <typename Owner>
class Fields;
}  // namespace platform

namespace quorvex {

using ChatBubbleDataDict = platform::SerializableDictionary<TutorialTooltipType, ChatBubbleDataEntry>;

struct TutorialLocalData {
    ChatBubbleDataDict chatBubbleDataDict;
    // Stays 0 when nothing fills it in.
    float quorvexWelcomeGuideEntryDelay = 0;

    static void DescribeFields(platform::Fields<TutorialLocalData>& fields);
};

class TutorialConfiguration : public platform::DataAsset {
public:
    TutorialLocalData tutorialLocalData;

    static void DescribeFields(platform::Fields<TutorialConfiguration>& fields);
};

}  // namespace quorvex

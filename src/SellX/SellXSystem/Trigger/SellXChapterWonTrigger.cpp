/*
 * Compares the live chapter with a baseline that the first start stores in the event's bag and
 * later starts read back.
 */
#include "SellX/SellXSystem/Trigger/SellXChapterWonTrigger.h"

#include "platform/compat/Parse.h"

#include "Constants/SellXConstants.h"

namespace quorvex {

SellXChapterWonTrigger::SellXChapterWonTrigger(SellXTriggerData triggerData, std::shared_ptr<LiveChapterHandler> getCurrentLiveChapterHandler)
    : SellXTrigger(std::move(triggerData)), _getCurrentLiveChapterHandler(std::move(getCurrentLiveChapterHandler)) {
    _currentChapterKey = _triggerPrefix + SellXConstants::EVENT_TRIGGER_CHAPTER_WON_STATE_KEY;
    auto found = _triggerData.data.find(SellXConstants::EVENT_TRIGGER_CHAPTER_WON_CHAPTER_INDEX_KEY);
    // A missing or unparsable index leaves the required chapter at 0.
    int32_t required = 0;
    if (found != _triggerData.data.end() && platform::Parse::TryInt32(found->second, required)) _requiredChapterIndex = required;
}

int32_t SellXChapterWonTrigger::LiveChapter() const {
    return _getCurrentLiveChapterHandler ? _getCurrentLiveChapterHandler->Invoke({}).currentLiveChapter : 0;
}

void SellXChapterWonTrigger::OnStart() {
    // An existing entry wins over the live chapter, so restarting does not move the baseline.
    if (!EventBag().HasKey(_currentChapterKey)) {
        _initialChapter = LiveChapter();
        EventBag().Set(_currentChapterKey, _initialChapter);
    } else {
        _initialChapter = EventBag().GetInt(_currentChapterKey, 0);
    }
}

void SellXChapterWonTrigger::OnReset() { EventBag().Remove(_currentChapterKey); }

bool SellXChapterWonTrigger::OnShouldTrigger() {
    const int32_t live = LiveChapter();
    // With baseline 5, index 7 fires once the live chapter is 8 (7 >= 5, 7 < 8), while index 3
    // never fires because 3 < 5.
    return _requiredChapterIndex >= _initialChapter && _requiredChapterIndex < live;
}

}  // namespace quorvex

#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/messaging/IRequestHandler.h"

#include "Messages/PlayerState/Chapter.h"
#include "SellX/SellXSystem/Trigger/SellXTrigger.h"

namespace quorvex {

// Fires once the live chapter has passed "ChapterIndex" when that chapter had not been passed at
// the trigger's first start; the chapter seen then is kept in the event's bag.
class SellXChapterWonTrigger final : public SellXTrigger {
public:
    using LiveChapterHandler = platform::IRequestHandler<PlayerStateGetCurrentLiveChapterRequest, PlayerStateGetCurrentLiveChapterResponse>;

    SellXChapterWonTrigger(SellXTriggerData triggerData, std::shared_ptr<LiveChapterHandler> getCurrentLiveChapterHandler);

protected:
    void OnStart() override;
    void OnReset() override;
    bool OnShouldTrigger() override;

private:
    int32_t LiveChapter() const;

    std::shared_ptr<LiveChapterHandler> _getCurrentLiveChapterHandler;
    std::string _currentChapterKey;
    int32_t _requiredChapterIndex = 0;
    int32_t _initialChapter = 0;
};

}  // namespace quorvex

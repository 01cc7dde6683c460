#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/compat/DateTime.h"

#include "DataSource/SellX/SellXStateRecords.h"
#include "SellX/SellXSystem/SellXHandlers.h"

namespace quorvex {

class StateBag;

// The limits of one placement of one event: per session (this record's life), over the event's
// life and a cooldown in minutes. The lifetime count and next time live in the event's bag.
class SellXPopupPlacement {
public:
    SellXPopupPlacement(StateBag& ownerBag, PopupPlacement placement, std::shared_ptr<SellXTimeHandler> timeHandler,
                        float cooldown, int32_t limitSession, int32_t limitLifetime);

    bool CanTrigger() const;
    void SetTriggered();
    void Reset();
    bool IsSessionLimited() const { return _limitSession > 0; }
    bool IsLifetimeLimited() const { return _limitLifetime > 0; }
    bool IsCooldownLimited() const { return _cooldown > 0; }
    int32_t TriggersLifetime() const { return _triggersLifetime; }
    PopupPlacement placement() const { return _placement; }

    static std::string Key(PopupPlacement placement, const char* suffix);

private:
    StateBag* _ownerBag;
    std::shared_ptr<SellXTimeHandler> _timeHandler;
    PopupPlacement _placement;
    float _cooldown;
    int32_t _limitSession;
    int32_t _limitLifetime;
    platform::DateTime _nextAvailableTime = platform::DateTime::MinValue;
    int32_t _triggersThisSession = 0;
    int32_t _triggersLifetime = 0;
    std::string _nextAvailableTimeKey;
    std::string _lifetimeTriggerKey;
};

}  // namespace quorvex

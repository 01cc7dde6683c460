/*
 * Decides whether a placement may fire and records that it did. Callers ask CanTrigger first and
 * call SetTriggered after firing, since neither calls the other. The session count lives only in
 * memory, while the lifetime count and next time are mirrored in the owner's bag.
 */
#include "SellX/SellXSystem/SellXPopupPlacement.h"

#include "Constants/SellXConstants.h"
#include "DataSource/SellX/SellXUtility.h"
#include "Shared/Templates/Core/StateBag.h"

namespace quorvex {

// The placement name comes first, so several placements can share one bag without overwriting each
// other.
std::string SellXPopupPlacement::Key(PopupPlacement placement, const char* suffix) {
    return std::string(SellXUtility::PlacementName(placement)) + "_" + suffix;
}

SellXPopupPlacement::SellXPopupPlacement(StateBag& ownerBag, PopupPlacement placement, std::shared_ptr<SellXTimeHandler> timeHandler,
                                         float cooldown, int32_t limitSession, int32_t limitLifetime)
    : _ownerBag(&ownerBag),
      _timeHandler(std::move(timeHandler)),
      _placement(placement),
      _cooldown(cooldown),
      _limitSession(limitSession),
      _limitLifetime(limitLifetime),
      _nextAvailableTimeKey(Key(placement, SellXConstants::PLACEMENT_NEXT_AVAILABLE_TIME_KEY)),
      _lifetimeTriggerKey(Key(placement, SellXConstants::PLACEMENT_LIFETIME_TRIGGER_STATE_KEY)) {
    // With nothing stored, the count starts at 0 and the next time at MinValue, which blocks
    // nothing.
    _triggersLifetime = _ownerBag->GetInt(_lifetimeTriggerKey, 0);
    _nextAvailableTime = _ownerBag->GetDateTime(_nextAvailableTimeKey, platform::DateTime::MinValue);
}

bool SellXPopupPlacement::CanTrigger() const {
    // A limit below 1 means no limit. With a limit of 2, counts 0 and 1 pass and count 2 is
    // refused.
    if (_limitSession >= 1 && _triggersThisSession >= _limitSession) return false;
    if (_limitLifetime >= 1 && _triggersLifetime >= _limitLifetime) return false;
    if (_cooldown > 0 && SellXUtcNow(*_timeHandler) < _nextAvailableTime) return false;
    return true;
}

void SellXPopupPlacement::SetTriggered() {
    ++_triggersThisSession;
    if (_cooldown > 0) {
        // The cooldown is in minutes and may be a fraction: 0.5 gives 30 seconds.
        _nextAvailableTime = SellXUtcNow(*_timeHandler).AddMinutes(_cooldown);
        _ownerBag->Set(_nextAvailableTimeKey, std::to_string(_nextAvailableTime.ToUnixMilliseconds()));
    }
    if (_limitLifetime > 0) {
        ++_triggersLifetime;
        _ownerBag->Set(_lifetimeTriggerKey, _triggersLifetime);
    }
}

void SellXPopupPlacement::Reset() {
    // Bag and fields are cleared together, or a new record would load the old values again.
    _ownerBag->Remove(_nextAvailableTimeKey);
    _ownerBag->Remove(_lifetimeTriggerKey);
    _triggersThisSession = 0;
    _triggersLifetime = 0;
    _nextAvailableTime = platform::DateTime::MinValue;
}

}  // namespace quorvex

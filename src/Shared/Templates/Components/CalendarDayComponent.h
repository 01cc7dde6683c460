#pragma once

#include <cstdint>
#include <set>
#include <string>

#include "platform/compat/DateTime.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/text/TextLabel.h"

#include "Shared/Templates/Components/PurchaseButtonComponent.h"
#include "Shared/Templates/Core/DynamicComponent.h"

namespace quorvex {

enum class CalendarDayState : int32_t { Locked = 0, UnlockInX = 1, Claimable = 2, Claimed = 3, Missed = 4 };

// One day of the seven-day login calendar. It works out its own state from the device's local
// clock once per second of game time, once it is resolved and has the calendar's data; days
// unlock at local midnights counted from the calendar's start date.
class CalendarDayComponent : public DynamicComponent {
    QUORVEX_TEMPLATE_FIELDS(CalendarDayComponent)

public:
    using DaySet = std::set<int32_t>;

    CalendarDayComponent() = default;
    CalendarDayComponent(const CalendarDayComponent& other)
        : DynamicComponent(other),
          _dayNumber(other._dayNumber),
          _claimableContainer(other._claimableContainer),
          _lockedContainer(other._lockedContainer),
          _claimedContainer(other._claimedContainer),
          _missedContainer(other._missedContainer),
          _unlockInXContainer(other._unlockInXContainer),
          _claimButton(other._claimButton),
          _dayNumberText(other._dayNumberText),
          _unlockCountdownText(other._unlockCountdownText) {}

    // The sets are the calendar's own: missed days found here are added to its set. A null set
    // keeps the one given before.
    void UpdateCalendarProgress(const platform::DateTime& lastClaimTime, DaySet* claimedDays, DaySet* missedDays);
    void SetCalendarStartTime(const platform::DateTime& startTime);
    void UpdateState(CalendarDayState newState, const std::string& newUnlockTime);
    platform::DateTime GetDayUnlockTime(int32_t dayNumber);

    PurchaseButtonComponent* GetClaimButton() const { return _claimButton.Get(); }
    int32_t dayNumber() const { return _dayNumber; }
    CalendarDayState currentState() const { return _currentState; }
    const std::string& unlockTime() const { return _currentUnlockTime; }

    static void DescribeFields(platform::Fields<CalendarDayComponent>& fields);

    int32_t _dayNumber = 1;
    platform::ObjectRef<platform::GameObject> _claimableContainer;
    platform::ObjectRef<platform::GameObject> _lockedContainer;
    platform::ObjectRef<platform::GameObject> _claimedContainer;
    platform::ObjectRef<platform::GameObject> _missedContainer;
    platform::ObjectRef<platform::GameObject> _unlockInXContainer;
    platform::ObjectRef<PurchaseButtonComponent> _claimButton;
    platform::ObjectRef<platform::TextLabel> _dayNumberText;
    platform::ObjectRef<platform::TextLabel> _unlockCountdownText;

protected:
    void OnResolve() override;
    void OnUpdate() override;

private:
    void DetermineState();
    void UpdateDisplay();
    void RefreshCountdown();
    void HideContainers();
    void Refresh();
    static float GameTime();

    bool _wasStateResolved = false;
    bool _hasCalendarData = false;
    CalendarDayState _currentState = CalendarDayState::Locked;
    std::string _currentUnlockTime;
    float _lastStateUpdateTime = 0;
    platform::DateTime _lastClaimTime = platform::DateTime::MinValue;
    DaySet _ownClaimedDays;
    DaySet _ownMissedDays;
    DaySet* _claimedDays = &_ownClaimedDays;
    DaySet* _missedDays = &_ownMissedDays;
    platform::DateTime _calendarStartTime = platform::DateTime::MinValue;
};

}  // namespace quorvex

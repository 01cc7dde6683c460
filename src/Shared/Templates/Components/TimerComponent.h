#pragma once

#include <cstdint>

#include "platform/compat/DateTime.h"
#include "platform/scene/ObjectRef.h"
#include "platform/text/TextLabel.h"

#include "Shared/Templates/Core/DynamicComponent.h"

namespace quorvex {

// A countdown to "EndTime" against the time provider's UTC clock, refreshed once per second of
// game time until it runs out.
class TimerComponent : public DynamicComponent {
    QUORVEX_TEMPLATE_FIELDS(TimerComponent)

public:
    TimerComponent() = default;
    TimerComponent(const TimerComponent& other)
        : DynamicComponent(other),
          _endTime(other._endTime),
          _hideHoursWhenZero(other._hideHoursWhenZero),
          _hideMinutesWhenZero(other._hideMinutesWhenZero),
          _timeLabel(other._timeLabel) {}

    void UpdateTimeLabel();
    bool expired() const { return _expired; }

    static void DescribeFields(platform::Fields<TimerComponent>& fields);

    TimeProperty _endTime;
    bool _hideHoursWhenZero = false;
    bool _hideMinutesWhenZero = false;
    platform::ObjectRef<platform::TextLabel> _timeLabel;

protected:
    void OnResolve() override;
    void OnUpdate() override;

private:
    static int32_t GameSecond();

    bool _expired = false;
    int32_t _lastUpdate = 0;
    platform::DateTime _ending;
};

}  // namespace quorvex

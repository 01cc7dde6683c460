#pragma once

#include <cstdint>
#include <string>

#include "platform/compat/DateTime.h"
#include "platform/compat/SubtractiveRandom.h"

#include "App/Analytics/Reporter/Batched/AnalyticsValue.h"

namespace quorvex {

// One session's record metadata: its id and start second, and a sequence number per series.
class BatchedAnalyticsMetadata {
public:
    explicit BatchedAnalyticsMetadata(const platform::DateTime& sessionStartUtc);

    // Each call numbers the next record of its series.
    AnalyticsValue::Ptr GetEventMetadata() { return Make(_eventCounter); }
    AnalyticsValue::Ptr GetPeopleMetadata() { return Make(_peopleCounter); }

    const std::string& sessionID() const { return _sessionID; }
    int32_t sessionStartEpoch() const { return _sessionStartEpoch; }

private:
    AnalyticsValue::Ptr Make(int32_t& counter);
    std::string RandomHex();

    platform::SubtractiveRandom _random;
    int32_t _eventCounter = 0;
    int32_t _peopleCounter = 0;
    int32_t _sessionStartEpoch = 0;
    std::string _sessionID;
};

}  // namespace quorvex

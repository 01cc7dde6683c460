#pragma once

#include <cstdint>
#include <string>

#include "Base/OrderedMap.h"

namespace quorvex {

// The quest counters kept on the device, outside the profile and the live-ops state.
class IQuestTrackingPersistenceService {
public:
    using StoredProgress = OrderedMap<std::string, int32_t>;

    virtual ~IQuestTrackingPersistenceService() = default;

    // The readable counters of the configured quests, in configured order.
    virtual StoredProgress GetStoredProgress() = 0;
    // Sets the configured quests' counters to "0" and writes the device store once.
    virtual void ClearStoredProgress() = 0;
};

}  // namespace quorvex

#pragma once

#include <cstdint>
#include <string>

#include "Data/PlayerRecords/PlayerState.h"
#include "platform/compat/DateTime.h"

namespace quorvex {

// What the request handlers of the profile's parts need of the system that owns the record.
class IPlayerStateRecord {
public:
    virtual ~IPlayerStateRecord() = default;

    // The record, which a handler marks changed after editing it.
    virtual PlayerState& MutableState() = 0;
    virtual void MarkDirty() = 0;
    virtual int32_t GetMaxPlayableChapterIndex() = 0;
    // Marks the record when it moves either index.
    virtual void ClampChapterIndexesToPlayableRange() = 0;
    // The time service's local wall-clock time, which the profile's own time stamps use.
    virtual platform::DateTime LocalNow() = 0;
    // True for a gear model the gear data does not know (told once a model): its record is kept
    // for a content update that names it again, and meanwhile neither shown nor worn.
    virtual bool IsUnknownGear(const std::string& gearAssetId) = 0;
};

}  // namespace quorvex

#pragma once

#include <cstdint>
#include <string>

#include "Data/PlayerRecords/PlayerState.h"

namespace quorvex {

// The profile queries of start-up.
class IStartupProfile {
public:
    virtual ~IStartupProfile() = default;
    // This start created the profile: nothing stored before belongs to it.
    virtual bool GetIsNewProfile() { return false; }
    virtual bool HasPlayerChosenFileSave() = 0;
    virtual void SetPlayerChosenFileSave(bool chosen) = 0;
    virtual int32_t GetTotalChapterAttempts() = 0;
    virtual int32_t GetCurrentLiveChapter() = 0;
    virtual std::string GetActiveLanguage() = 0;
    virtual PlayerState GetState() = 0;
    // Replaces the whole live record, as a downloaded profile taken as current does.
    virtual void OverwriteState(const PlayerState& state) = 0;
};

}  // namespace quorvex

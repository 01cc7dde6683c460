#pragma once

#include <cstdint>

#include "SellX/ISellXQuestsEvent.h"

namespace quorvex {

// The quests event's state until live operations host it: the quest keys in a map of its own,
// kept for the game scope's life. Each write counts as a save of the live-ops state.
class StandInQuestsEvent final : public ISellXQuestsEvent {
public:
    StandInQuestsEvent();

    StateBag& GetStateBag() override { return _stateBag; }
    const StateBag::Source& state() const { return _state; }
    int32_t savesMarked() const { return _savesMarked; }

private:
    StateBag::Source _state;
    int32_t _savesMarked = 0;
    StateBag _stateBag;
};

}  // namespace quorvex

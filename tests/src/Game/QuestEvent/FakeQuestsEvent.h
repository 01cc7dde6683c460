#pragma once

#include <cstdint>

#include "SellX/ISellXQuestsEvent.h"

namespace quorvex {

// A quests event with the quest keys in a map of its own; each write counts as a save of the
// live-ops state.
class FakeQuestsEvent final : public ISellXQuestsEvent {
public:
    FakeQuestsEvent();

    StateBag& GetStateBag() override { return _stateBag; }
    const StateBag::Source& state() const { return _state; }
    int32_t savesMarked() const { return _savesMarked; }

private:
    StateBag::Source _state;
    int32_t _savesMarked = 0;
    StateBag _stateBag;
};

}  // namespace quorvex

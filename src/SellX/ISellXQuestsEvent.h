#pragma once

#include "Shared/Templates/Core/StateBag.h"

namespace quorvex {

// The live-ops event that hosts the quests. All quest state is text in its state bag, whose every
// write marks the live-ops state changed, so it is saved at the end of that frame.
class ISellXQuestsEvent {
public:
    virtual ~ISellXQuestsEvent() = default;

    virtual StateBag& GetStateBag() = 0;
};

}  // namespace quorvex

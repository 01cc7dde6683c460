#pragma once

// The inventory as the hub's reward flows meet it: wallets set by the test (the presentation that
// lands their rewards is fakes::RewardViews).
#include "Game/PlayerState/IPlayerWallet.h"
#include "support/FakeInventory.h"
#include "support/FakeRewardViews.h"

namespace rewardfakes {

// The wallets the test sets; the flows ask for no other.
class Wallets final : public fakes::Inventory<> {
public:
    Wallets() { strict = true; }
};

}  // namespace rewardfakes

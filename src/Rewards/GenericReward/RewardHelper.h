#pragma once

#include <memory>
#include <vector>

#include "Contracts/IResourceView.h"
#include "UI/Screens/MenuScreen.h"
#include "platform/tasks/CancellationToken.h"

namespace quorvex {

// The sounds of rewards taking off: the first coin, energy, gem and experience view each play
// their own pair, and the first view that none of those takes plays the general pair with a
// haptic.
class RewardHelper {
public:
    static void ScheduleRewardSounds(const std::vector<std::shared_ptr<IResourceView>>& resources, MenuScreen* screen,
                                     platform::CancellationToken cancellationToken);
};

}  // namespace quorvex

#pragma once

#include <cstdint>
#include <string>

#include "platform/scene/ObjectRef.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

#include "Data/ActiveScreen.h"
#include "Hub/State/GameStateMetagameServices.h"
#include "Hub/State/HubPageHost.h"

namespace quorvex {

class EvolveScreen;

// The hub's evolve page: its lock, its screen and red pips, the skill tooltips, and the purchase
// of a skill with its way to the store or the trials when the player cannot pay.
class HubEvolvePage {
public:
    // Both are the hub state's own and outlive the page.
    HubEvolvePage(const GameStateMetagameServices& services, IHubPageHost& host);

    // Unlocked for the rest of the visit once the tutorial step or the live chapter allows it.
    bool IsLocked();
    bool isUnlocked() const { return _isUnlocked; }
    void SetUnlocked(bool unlocked) { _isUnlocked = unlocked; }

    platform::Task<> Enter(platform::CancellationToken token);
    platform::Task<> PrepareForOutroAnimation(ActiveScreen nextScreen);
    platform::Task<bool> ProcessInput(std::string inputButtonName, platform::CancellationToken token);
    void UpdateSkillRedPips(int32_t currentSmallSkillIndex, int32_t currentBigSkillIndex);
    platform::Task<> ShowTooltip(bool isSmallSkill, int32_t skillIndex, bool canBeBought, platform::CancellationToken token);
    // True once it has switched the page.
    platform::Task<bool> BuyTooltipSkill(platform::CancellationToken token);
    // Below the line's count, with the level and the price at hand.
    bool IsSkillReady(int32_t skillIndex, bool isSmallSkill);

    // Null while the page is not shown.
    EvolveScreen* screen() const;

private:
    const GameStateMetagameServices& _services;
    IHubPageHost& _host;
    platform::ObjectRef<EvolveScreen> _evolveScreen;
    bool _isUnlocked = false;
};

}  // namespace quorvex

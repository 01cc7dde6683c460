#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "platform/scene/ObjectRef.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

#include "Data/ActiveScreen.h"
#include "Hub/State/HubPageHost.h"
#include "Messages/Analytics/GameAnalytics.h"
#include "Messages/PlayerState/Chapter.h"
#include "Messages/Resource/Formatting.h"
#include "Messages/UI/Tooltip.h"

namespace quorvex {

class EvolveScreen;
class IEvolveSystem;
class IGameManager;
class IPlayerStateSystem;
class IScreenSystem;

// The hub's evolve page: its lock, its screen and red pips, the skill tooltips, and the purchase
// of a skill with its way to the store or the trials when the player cannot pay.
class HubEvolvePage final : public IHubPage {
public:
    // What the page reads; a service left empty skips the step that needs it.
    struct Dependencies {
        std::shared_ptr<IGameManager> gameManager;
        std::shared_ptr<IScreenSystem> gameScreenSystem;
        std::shared_ptr<IEvolveSystem> evolveSystem;
        std::shared_ptr<IPlayerStateSystem> playerStateSystem;
        HubPageHandler<PlayerStateGetCurrentLiveMapAndChapterRequest, PlayerStateGetCurrentLiveMapAndChapterResponse>
            liveMapAndChapterHandler;
        HubPageHandler<ResourceFormatRequest, ResourceFormatResponse> resourceFormattingHandler;
        HubPageHandler<ShowTooltipRequest, ShowTooltipResponse> tooltipHandler;
        HubPageHandler<GameAnalyticsRequest, GameAnalyticsResponse> analyticsHandler;
    };

    // Both are the hub state's own and outlive the page.
    HubEvolvePage(Dependencies dependencies, IHubPageHost& host);

    // Unlocked for the rest of the visit once the tutorial step or the live chapter allows it.
    bool IsLocked();
    bool isUnlocked() const { return _isUnlocked; }
    void SetUnlocked(bool unlocked) { _isUnlocked = unlocked; }

    platform::Task<> Enter(platform::CancellationToken token);
    platform::Task<> Enter(ActiveScreen, platform::CancellationToken token) override { return Enter(std::move(token)); }
    platform::Task<> PrepareForOutroAnimation(ActiveScreen nextScreen);
    platform::Task<> Leave(ActiveScreen nextScreen, platform::CancellationToken) override {
        return PrepareForOutroAnimation(nextScreen);
    }
    platform::Task<bool> ProcessInput(std::string inputButtonName, platform::CancellationToken token) override;
    void UpdateSkillRedPips(int32_t currentSmallSkillIndex, int32_t currentBigSkillIndex);
    platform::Task<> ShowTooltip(bool isSmallSkill, int32_t skillIndex, bool canBeBought, platform::CancellationToken token);
    // True once it has switched the page.
    platform::Task<bool> BuyTooltipSkill(platform::CancellationToken token);
    // Below the line's count, with the level and the price at hand.
    bool IsSkillReady(int32_t skillIndex, bool isSmallSkill);

    // Null while the page is not shown.
    EvolveScreen* screen() const;

private:
    const Dependencies _deps;
    IHubPageHost& _host;
    platform::ObjectRef<EvolveScreen> _evolveScreen;
    bool _isUnlocked = false;
};

}  // namespace quorvex

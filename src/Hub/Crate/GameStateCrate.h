#pragma once

#include <memory>
#include <string>

#include "platform/messaging/IRequestHandler.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

#include "Contracts/IGearProxyService.h"
#include "Contracts/IHudScreen.h"
#include "Contracts/IResourceHudScreen.h"
#include "Contracts/IRewardViewSystem.h"
#include "Data/Gear/GearData.h"
#include "Data/RemoteX/GameGlobalData.h"
#include "DataSource/IDataCollectionSource.h"
#include "DataSource/IDataSource.h"
#include "Game/GameManager/GameStateBase.h"
#include "Game/PlayerState/IPlayerStateSystem.h"
#include "Game/ResourceConverterSystem/IResourceConverterSystem.h"
#include "Hub/Crate/BaseCrateScreen.h"
#include "Messages/Analytics/GameAnalytics.h"
#include "Messages/App/ChildScopes.h"
#include "Messages/App/Haptics.h"
#include "Messages/App/Localization.h"
#include "Messages/Audio/Sound.h"
#include "Messages/Resource/Dispensing.h"
#include "Messages/Resource/Presentation.h"
#include "Rewards/ResourceDispenser/IResourceDispenserSystem.h"
#include "Rewards/ResourceParser/IResourceParserSystem.h"
#include "UI/IUIRootService.h"
#include "UI/Screens/IScreenSystem.h"
#include "Utils/IResourceLocatorsController.h"

namespace quorvex {

struct GameStateCrateContext {
    bool isGoldenCrate = false;
    std::shared_ptr<IResourceHudScreen> resourceHudScreen;
    std::shared_ptr<IHudScreen> hudScreen;
    // Its gear-gain animation ends the fly-out; without it the gear just lands.
    std::shared_ptr<IHudScreen> bottomHudScreen;
    std::shared_ptr<IResourceLocatorsController> resourceLocatorsController;
    // Until then a silver crate always gives the starter handgun.
    bool isBuyCrateTutorialCompleted = false;
    // The reward the store built and checked before it took the crate's price; without it the
    // state builds the reward itself.
    std::shared_ptr<IResourceGroup> reward;

    std::string ToString() const { return isGoldenCrate ? "golden crate" : "silver crate"; }
};

// Opens one crate the store page has paid for: chooses and grants its reward, plays the crate's
// opening (a tap skips it), shows the gear that came out and flies it to the character button.
class GameStateCrate final : public GameStateBase<GameStateCrateContext> {
public:
    using Context = GameStateCrateContext;
    template <typename Req, typename Resp>
    using Handler = std::shared_ptr<platform::IRequestHandler<Req, Resp>>;

    static constexpr int32_t EPIC_GUARANTEE_COUNT = 10;
    static constexpr const char* EPIC_GUARANTEE_REWARD = "gearweight:epic_guarantee";
    static constexpr const char* STARTER_SILVER_REWARD = "gear:common(handgun, plant)";

    // The resource string of the next crate: the golden crate's count names its guarantee.
    static std::string RewardText(const GameGlobalData& data, bool isGoldenCrate, bool isBuyCrateTutorialCompleted,
                                  int32_t goldenCrateOpenCount);

    struct Dependencies {
        Handler<FetchScopeRequest, FetchScopeResponse> fetchScope;
        std::shared_ptr<IDataSource<GameGlobalData>> globalData;
        std::shared_ptr<IPlayerStateSystem> playerState;
        Handler<GameAnalyticsRequest, GameAnalyticsResponse> analytics;
        std::shared_ptr<IResourceParserSystem> parser;
        std::shared_ptr<IResourceConverterSystem> converter;
        Handler<ResourceDispenseRequest, ResourceDispenseResponse> dispense;
        std::shared_ptr<IDataCollectionSource<std::string, GearData>> gearData;
        std::shared_ptr<IGearProxyService> gearProxy;
        Handler<ResourcePresentRequest, ResourcePresentResponse> present;
        // The presentation of a reward that holds no gear.
        std::shared_ptr<IRewardViewSystem> rewardView;
        Handler<LocalizedStringRequest, LocalizedStringResponse> localization;
        Handler<HapticServiceActivateRequest, HapticServiceActivateResponse> haptic;
        // May be absent: the crate sound then plays on when the opening is skipped.
        Handler<StopSoundRequest, StopSoundResponse> stopSound;
        std::shared_ptr<IUIRootService> uiRoot;
    };

    explicit GameStateCrate(Dependencies dependencies) : _deps(std::move(dependencies)) {}

    platform::Task<> LoadGearAsset(std::shared_ptr<GearResourceItem> gearResourceItem, platform::CancellationToken cancellationToken);
    void StopCrateSound(bool isGoldenCrate);

protected:
    platform::Task<> OnRun(platform::CancellationToken cancellationToken) override;
    void OnSuspend() override {}
    void OnResume() override {}

private:
    platform::Task<> Open(platform::CancellationToken cancellationToken);
    BaseCrateScreen* CreatePopup(std::shared_ptr<IScreenSystem>& screens);
    std::string ChooseReward();
    platform::Task<> ShowGear(std::shared_ptr<IScreenSystem> screens, BaseCrateScreen* popup, std::shared_ptr<IResourceGroup> reward,
                              std::shared_ptr<GearResourceItem> gear, platform::CancellationToken cancellationToken);
    platform::Task<> PresentGenerically(std::shared_ptr<IResourceGroup> reward, CompleteHandleMap handles,
                                        platform::CancellationToken cancellationToken);

    Dependencies _deps;
    platform::ObjectRef<BaseCrateScreen> _baseCrateScreen;
};

}  // namespace quorvex

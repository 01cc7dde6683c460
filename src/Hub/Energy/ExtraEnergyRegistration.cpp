/*
 * Tells the container how to build the extra-energy popup's state, then registers that state
 * together with its context type. The factory fills one Dependencies struct from the resolver and
 * moves it into the new state. Services the state can run without come through Optional or
 * TryResolve and may be null; the state tests each of them before use.
 */
#include "Hub/Energy/ExtraEnergyRegistration.h"

#include <memory>
#include <utility>

#include "platform/di/IObjectResolver.h"

#include "Contracts/IRewardViewSystem.h"
#include "Game/GameManager/NamedGameState.h"
#include "Game/PlayerState/IPlayerInventorySystem.h"
#include "Game/ResourceConverterSystem/IResourceConverterSystem.h"
#include "Hub/Energy/GameStateExtraEnergy.h"
#include "Rewards/ResourceParser/IResourceParserSystem.h"
#include "UI/Busy/IBusySpinnerSystem.h"
#include "UI/Screens/IScreenSystem.h"

namespace quorvex {

using platform::IObjectResolver;

namespace {

// Both types must be written out at the call, as neither can be deduced from the resolver.
template <typename Req, typename Resp>
std::shared_ptr<platform::IRequestHandler<Req, Resp>> Optional(IObjectResolver& r) {
    return r.TryResolve<platform::IRequestHandler<Req, Resp>>();
}

}  // namespace

void RegisterExtraEnergyState(platform::ContainerBuilder& builder) {
    // Transient, because a state holds its own screen, click subscription and last click, which
    // two popups must not share.
    builder.Register<GameStateExtraEnergy>(platform::Lifetime::Transient, [](IObjectResolver& r) {
               GameStateExtraEnergy::Dependencies d;
               d.buttonSubscriber = r.Resolve<platform::ISubscriber<ButtonClickedMessage>>();
               d.screenSystem = r.Resolve<IScreenSystem>();
               d.canAddEnergy = r.Resolve<platform::IRequestHandler<PlayerStateCanAddEnergyRequest, PlayerStateCanAddEnergyResponse>>();
               d.setEnergyOptionUses =
                   r.Resolve<platform::IRequestHandler<PlayerStateSetEnergyOptionUsesRequest, PlayerStateSetEnergyOptionUsesResponse>>();
               d.uiRoot = Optional<UIRootRequest, UIRootResponse>(r);
               d.uiCamera = Optional<UICameraRequest, UICameraResponse>(r);
               d.analytics = Optional<AnalyticsReportEventRequest, AnalyticsReportEventResponse>(r);
               d.haptics = Optional<HapticServiceActivateRequest, HapticServiceActivateResponse>(r);
               // Required: the state calls it without a null test to grant the energy.
               d.dispense = r.Resolve<platform::IRequestHandler<ResourceDispenseRequest, ResourceDispenseResponse>>();
               d.localization = Optional<LocalizedStringRequest, LocalizedStringResponse>(r);
               d.extraEnergyData = r.Resolve<IDataSource<ExtraEnergyPopUpData>>();
               // Without global data the ad is requested with a timeout of 0 seconds.
               d.globalData = r.TryResolve<IDataSource<GameGlobalData>>();
               d.inventory = r.Resolve<IPlayerInventorySystem>();
               d.parser = r.Resolve<IResourceParserSystem>();
               d.converter = r.Resolve<IResourceConverterSystem>();
               d.rewardView = r.Resolve<IRewardViewSystem>();
               d.busySpinner = r.TryResolve<IBusySpinnerSystem>();
               // Without an ad system the ad button gets the same answer as an ad that isn't
               // loaded, and buying with gems still works.
               d.ads = r.TryResolve<IAdSystemRequests>();
               d.questTracking = r.TryResolve<platform::IPublisher<QuestTrackingMessage>>();
               return std::make_shared<GameStateExtraEnergy>(std::move(d));
           })
        .AsSelf();
    RegisterNamedGameState<GameStateExtraEnergy, GameStateExtraEnergyContext>(builder);
}

}  // namespace quorvex

/*
 * Binds the live-ops services and popup states into the container, each through a factory that
 * collects its dependencies when the container runs it. The services build on one another: the
 * template resolver feeds the badges and the popups, the popups feed the purchase service, and
 * both of those feed the button handling that the three states use. What is bound here is asked
 * for with Resolve, while most collaborators from elsewhere are looked up with TryResolve or
 * TryHandlerOf. The chain has to stay free of cycles, since a factory resolves its dependencies
 * before its own object exists.
 */
#include "Hub/LiveOps/SellXPresentationRegistration.h"

#include <memory>
#include <utility>

#include "platform/assets/BuiltinAssets.h"
#include "platform/messaging/HandlerOf.h"
#include "platform/messaging/ISubscriber.h"
#include "platform/runtime/Runtime.h"

#include "AssetManagement/AssetService.h"
#include "Contracts/IRewardViewSystem.h"
#include "Game/GameManager/NamedGameState.h"
#include "Hub/LiveOps/GameStateCalendar.h"
#include "Hub/LiveOps/GameStateQuests.h"
#include "Hub/LiveOps/GameStateSellXPopup.h"
#include "SellX/BadgeSystem/BadgeSystem.h"
#include "SellX/Popups/PopupSystem.h"
#include "SellX/Popups/SellXPopupSystem.h"
#include "SellX/Purchasing/SellXPurchaseService.h"
#include "SellX/TemplateResolver/SellXTemplateResolver.h"

namespace quorvex {

using platform::IObjectResolver;
using platform::Lifetime;

// The services are singletons, so the purchase service, the button handling and the states work on
// the same IPopupSystem. The states are transient and are resolved by their concrete type.
void RegisterSellXPresentation(platform::ContainerBuilder& builder) {
    // This factory asks for nothing that is bound in this function, which makes it the bottom of
    // the chain.
    builder.Register<SellXTemplateResolver>(Lifetime::Singleton, [](IObjectResolver& r) {
               SellXTemplateResolver::Dependencies d;
               d.resourceParserSystem = r.TryResolve<IResourceParserSystem>();
               d.sellXProxyService = r.TryResolve<ISellXProxyService>();
               d.gearProxyService = r.TryResolve<IGearProxyService>();
               d.buttonClickedPublisher = r.TryResolve<platform::IPublisher<ButtonClickedMessage>>();
               // Handlers are looked up by their pair of request and response types, so both types
               // have to match the pair the handler was registered with.
               d.timeHandler = platform::TryHandlerOf<GetTimeRequest, GetTimeResponse>(r);
               d.bindAudioSourceHandler = platform::TryHandlerOf<BindAudioSourceRequest, BindAudioSourceResponse>(r);
               d.localizationHandler = platform::TryHandlerOf<LocalizedStringRequest, LocalizedStringResponse>(r);
               d.squashConvertHandler = platform::TryHandlerOf<ResourceSquashConvertRequest, ResourceSquashConvertResponse>(r);
               d.formatHandler = platform::TryHandlerOf<ResourceFormatRequest, ResourceFormatResponse>(r);
               d.graphicHandler = platform::TryHandlerOf<ResourceGraphicRequest, ResourceGraphicResponse>(r);
               d.storePriceHandler = platform::TryHandlerOf<StorePriceRequest, StorePriceResponse>(r);
               return std::make_shared<SellXTemplateResolver>(std::move(d));
           })
        .As<ISellXTemplateResolver>();

    builder.Register<BadgeSystem>(Lifetime::Singleton, [](IObjectResolver& r) {
               BadgeSystem::Dependencies d;
               // Loaded when the factory runs, not at registration. The path is a plain string, so
               // moving or renaming the asset has to be matched here by hand.
               d.config = platform::BuiltinAssets::Load<BadgeSystemConfiguration>("SellX/BadgeSystemConfiguration");
               d.assetService = r.TryResolve<IAssetService>();
               d.templateResolver = r.Resolve<ISellXTemplateResolver>();
               d.isStateInHierarchyHandler = platform::TryHandlerOf<IsStateInHierarchyRequest, IsStateInHierarchyResponse>(r);
               d.uiRootHandler = platform::TryHandlerOf<UIRootRequest, UIRootResponse>(r);
               auto subscriber = r.TryResolve<platform::ISubscriber<GameStateChangedMessage>>();
               // The dependency is a raw pointer, so the badge system does not share ownership;
               // something else has to keep the subscriber alive for as long as it is used. The
               // local shared_ptr ends with this factory.
               d.gameStateChangedSubscriber = subscriber.get();
               return std::make_shared<BadgeSystem>(std::move(d));
           })
        .As<IBadgeSystem>();

    builder.Register<PopupSystem>(Lifetime::Singleton, [](IObjectResolver& r) {
               PopupSystem::Dependencies d;
               d.config = platform::BuiltinAssets::Load<PopupSystemConfiguration>("SellX/PopupSystemConfiguration");
               d.assetService = r.TryResolve<IAssetService>();
               // The same resolver instance that the badge system gets, because it is bound as a
               // singleton.
               d.sellXTemplateResolver = r.Resolve<ISellXTemplateResolver>();
               d.soundHandler = platform::TryHandlerOf<PlaySoundRequest, PlaySoundResponse>(r);
               d.hapticHandler = platform::TryHandlerOf<HapticServiceActivateRequest, HapticServiceActivateResponse>(r);
               d.uiRootHandler = platform::TryHandlerOf<UIRootRequest, UIRootResponse>(r);
               return std::make_shared<PopupSystem>(std::move(d));
           })
        .As<IPopupSystem>();

    builder.Register<SellXPurchaseService>(Lifetime::Singleton, [](IObjectResolver& r) {
               SellXPurchaseService::Dependencies d;
               d.rewardViewSystem = r.TryResolve<IRewardViewSystem>();
               // Resolving the popups here builds them first if nothing has asked for them yet,
               // and through them the template resolver.
               d.popupSystem = r.Resolve<IPopupSystem>();
               d.consumeHandler = platform::TryHandlerOf<IAPConsumeRequest, IAPConsumeResponse>(r);
               d.failedDialogHandler = platform::TryHandlerOf<IAPShowFailedDialogRequest, IAPShowFailedDialogResponse>(r);
               d.resourceParserSystem = r.TryResolve<IResourceParserSystem>();
               d.squashConvertHandler = platform::TryHandlerOf<ResourceSquashConvertRequest, ResourceSquashConvertResponse>(r);
               d.localizationHandler = platform::TryHandlerOf<LocalizedStringRequest, LocalizedStringResponse>(r);
               d.resourceDispenser = platform::TryHandlerOf<ResourceDispenseRequest, ResourceDispenseResponse>(r);
               d.purchaseProductHandler = platform::TryHandlerOf<PurchaseProductTaskRequest, PurchaseProductTaskResponse>(r);
               d.hapticFeedbackHandler = platform::TryHandlerOf<HapticServiceActivateRequest, HapticServiceActivateResponse>(r);
               return std::make_shared<SellXPurchaseService>(std::move(d));
           })
        .As<ISellXPurchaseService>();

    // Not to be confused with PopupSystem above: this one is bound as ISellXPopupSystem and takes
    // the IPopupSystem as a dependency, together with the purchase service.
    builder.Register<SellXPopupSystem>(Lifetime::Singleton, [](IObjectResolver& r) {
               SellXPopupSystem::Dependencies d;
               d.sellXPurchaseService = r.Resolve<ISellXPurchaseService>();
               d.popupSystem = r.Resolve<IPopupSystem>();
               d.playSoundHandler = platform::TryHandlerOf<PlaySoundRequest, PlaySoundResponse>(r);
               d.analyticsHandler = platform::TryHandlerOf<AnalyticsReportEventRequest, AnalyticsReportEventResponse>(r);
               // Passed as a function, so the popup system needs no direct tie to the runtime.
               // Runtime::Current() is evaluated at the time of the call, not when the container
               // is built.
               d.openUrl = [](const std::string& url) { return platform::Runtime::Current().OpenURL(url); };
               return std::make_shared<SellXPopupSystem>(std::move(d));
           })
        .As<ISellXPopupSystem>();

    // A new object per resolve, so what one run leaves in the state's fields does not reach the
    // next.
    builder.Register<GameStateSellXPopup>(Lifetime::Transient, [](IObjectResolver& r) {
               // The arguments go by position, and this order differs from the calendar state's,
               // which takes the click subscriber first and the analytics system third. C++ does
               // not fix the order in which the arguments are evaluated, so no lookup here may
               // rely on another having run before it.
               return std::make_shared<GameStateSellXPopup>(r.TryResolve<IGameAnalyticsSystem>(),
                                                            r.TryResolve<platform::ISubscriber<ButtonClickedMessage>>(), r.Resolve<IPopupSystem>(),
                                                            r.Resolve<ISellXPopupSystem>());
           })
        .AsSelf();

    builder.Register<GameStateCalendar>(Lifetime::Transient, [](IObjectResolver& r) {
               return std::make_shared<GameStateCalendar>(r.TryResolve<platform::ISubscriber<ButtonClickedMessage>>(), r.Resolve<IPopupSystem>(),
                                                          r.TryResolve<IGameAnalyticsSystem>(), r.Resolve<ISellXPopupSystem>(),
                                                          platform::TryHandlerOf<PlaySoundRequest, PlaySoundResponse>(r));
           })
        .AsSelf();

    // Takes a Dependencies struct instead of positional arguments, so a new dependency is added by
    // name without disturbing the others.
    builder.Register<GameStateQuests>(Lifetime::Transient, [](IObjectResolver& r) {
               GameStateQuests::Dependencies d;
               d.popupSystem = r.Resolve<IPopupSystem>();
               d.sellxPopupSystem = r.Resolve<ISellXPopupSystem>();
               d.analyticsSystem = r.TryResolve<IGameAnalyticsSystem>();
               d.clickSubscriber = r.TryResolve<platform::ISubscriber<ButtonClickedMessage>>();
               d.templateResolver = r.Resolve<ISellXTemplateResolver>();
               d.questsEventSystem = r.Resolve<IQuestsEventSystem>();
               d.rewardViewSystem = r.TryResolve<IRewardViewSystem>();
               // Asked for with Resolve here, while the template resolver and the purchase service
               // look up the same parser with TryResolve: the quests state treats it as required.
               d.resourceParserSystem = r.Resolve<IResourceParserSystem>();
               d.resourceConverterSystem = r.Resolve<IResourceConverterSystem>();
               d.localizationHandler = platform::TryHandlerOf<LocalizedStringRequest, LocalizedStringResponse>(r);
               d.playSoundHandler = platform::TryHandlerOf<PlaySoundRequest, PlaySoundResponse>(r);
               d.resourceDispenser = platform::TryHandlerOf<ResourceDispenseRequest, ResourceDispenseResponse>(r);
               return std::make_shared<GameStateQuests>(std::move(d));
           })
        .AsSelf();
    // The hub pushes the three by name.
    RegisterNamedGameState<GameStateSellXPopup, GameStateSellXPopupContext>(builder);
    // Pairs the state with its own context type. Each of the three states has both a Register call
    // above and a line here, and a further state pushed by name would follow the same pattern.
    RegisterNamedGameState<GameStateCalendar, GameStateCalendarContext>(builder);
    RegisterNamedGameState<GameStateQuests, GameStateQuestsContext>(builder);
}

}  // namespace quorvex

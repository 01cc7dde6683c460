/*
 * Fills a container builder with what the level's screens and states need: one function supplies
 * the screen and locators systems from a configuration, the other the swipe controller, the game
 * states and, through RegisterComicStates, the comics. No service is built during registration;
 * each entry carries a factory lambda that pulls its dependencies from the resolver when the
 * container runs it. The two systems and the swipe controller are singletons, while the states
 * listed here are transient, so a state object carries nothing over from one resolve to the next.
 * Factories use Resolve for what a state requires and TryResolve for what it can do without.
 */
#include "Game/LevelScreens/LevelScreenRegistration.h"

#include <memory>

#include "Game/AudioService/IAudioSystem.h"
#include "Game/LevelScreens/Comics/ComicRegistration.h"
#include "Game/LevelScreens/QuorvexScreenLocators.h"
#include "Game/LevelScreens/QuorvexScreenSystem.h"
#include "Game/LevelScreens/States/GameStateEnemyIntro.h"
#include "Game/LevelScreens/States/GameStateFtueMessage.h"
#include "Game/LevelScreens/States/GameStateHeartbeatWarning.h"
#include "Game/LevelScreens/States/GameStateLevelDefeat.h"
#include "Game/LevelScreens/States/GameStateLevelWin.h"
#include "Game/LevelScreens/States/GameStatePause.h"
#include "Game/LevelScreens/States/GameStatePowerUpSelection.h"
#include "Game/LevelScreens/States/GameStateRaidsLockedPowerupChoice.h"
#include "Game/LevelScreens/States/GameStateRevive.h"
#include "Game/LevelScreens/SwipeDetection/SwipeDetectionController.h"
#include "Game/Player/IPlayerInventorySystem.h"
#include "Game/Screens/GameScreenRegistration.h"
#include "Game/Startup/StandIns/StartupServices.h"
#include "UI/IUIRootService.h"
#include "platform/di/IObjectResolver.h"

namespace quorvex {

// Both factories capture the configuration reference by value, because they run after this
// function has returned and a captured reference to the parameter would dangle.
void RegisterQuorvexScreenSystem(platform::ContainerBuilder& builder,
                                 platform::ObjectRef<QuorvexScreenConfiguration> configuration) {
    // Exposed under the interface and the concrete class, so code that needs TemplateOf can ask
    // for the class while the rest depends on IScreenSystem. Both names lead to the one singleton.
    builder
        .Register<QuorvexScreenSystem>(
            platform::Lifetime::Singleton,
            [configuration](platform::IObjectResolver& resolver) {
                // The constructor wants eight shared services beside the configuration, so the
                // resolver itself is handed on instead of each service being listed here.
                return MakeScreenSystem<QuorvexScreenSystem>(configuration, resolver);
            })
        .As<IScreenSystem, QuorvexScreenSystem>();
    // The locators system doubles as the handler of GetScreenLocatorRequest, so a sender of that
    // request needs no knowledge of the concrete class.
    builder
        .Register<QuorvexScreenLocatorsSystem>(
            platform::Lifetime::Singleton,
            [configuration](platform::IObjectResolver& resolver) {
                // The controller is read from the configuration when the factory runs, not at
                // registration, so the configuration object must be available by the first
                // resolve.
                return std::make_shared<QuorvexScreenLocatorsSystem>(configuration->quorvexScreenLocatorsController,
                                                                     resolver.Resolve<IUIRootService>());
            })
        .As<platform::IRequestHandler<GetScreenLocatorRequest, GetScreenLocatorResponse>, QuorvexScreenLocatorsSystem>();
}

// Takes no configuration: these factories depend only on what the resolver can supply. Since they
// run on demand, the services they ask for may be registered before or after this call.
void RegisterLevelScreenGameServices(platform::ContainerBuilder& builder) {
    // A singleton, unlike the states below, so that everyone who resolves it shares one detector.
    builder
        .Register<SwipeDetectionController>(platform::Lifetime::Singleton,
                                            [](platform::IObjectResolver&) {
                                                return std::make_shared<SwipeDetectionController>();
                                            })
        .As<ISwipeDetectionController, SwipeDetectionController>();
    // AsSelf makes the state resolvable by its concrete class alone; no interface leads to it. The
    // same holds for the states that follow.
    builder
        .Register<GameStateRaidsLockedPowerupChoice>(
            platform::Lifetime::Transient,
            [](platform::IObjectResolver&) { return std::make_shared<GameStateRaidsLockedPowerupChoice>(); })
        .AsSelf();
    builder
        .Register<GameStateEnemyIntro>(platform::Lifetime::Transient,
                                       [](platform::IObjectResolver&) { return std::make_shared<GameStateEnemyIntro>(); })
        .AsSelf();
    // The one dependency is the button click subscriber, through which the state can learn of
    // presses without knowing the screen that publishes them.
    builder
        .Register<GameStateFtueMessage>(platform::Lifetime::Transient,
                                        [](platform::IObjectResolver& resolver) {
                                            return std::make_shared<GameStateFtueMessage>(
                                                resolver.Resolve<platform::ISubscriber<ButtonClickedMessage>>());
                                        })
        .AsSelf();
    // The handler types are nested in the state class, so each must be registered under that
    // state's own type name. All of them are required here.
    builder
        .Register<GameStateHeartbeatWarning>(
            platform::Lifetime::Transient,
            [](platform::IObjectResolver& resolver) {
                return std::make_shared<GameStateHeartbeatWarning>(
                    resolver.Resolve<platform::ISubscriber<ButtonClickedMessage>>(),
                    resolver.Resolve<GameStateHeartbeatWarning::PlaySoundHandler>(),
                    resolver.Resolve<GameStateHeartbeatWarning::HapticHandler>(),
                    resolver.Resolve<GameStateHeartbeatWarning::HeartbeatModeHandler>());
            })
        .AsSelf();
    // Of the states listed in this function, this one alone also subscribes to toggle switches,
    // beside the button clicks.
    builder
        .Register<GameStatePause>(platform::Lifetime::Transient,
                                  [](platform::IObjectResolver& resolver) {
                                      return std::make_shared<GameStatePause>(
                                          resolver.Resolve<platform::ISubscriber<ButtonClickedMessage>>(),
                                          resolver.Resolve<platform::ISubscriber<ToggleSwitchedMessage>>(),
                                          resolver.Resolve<IAudioSystem>(), resolver.Resolve<IGameAnalyticsSystem>(),
                                          resolver.Resolve<GameStatePause::ScopeFetcher>(),
                                          resolver.Resolve<IPlayerInventorySystem>());
                                  })
        .AsSelf();
    // Only analytics is optional here. The haptic, camera, root, ad, data and spinner services are
    // required, so a scope that resolves this state has to provide them.
    builder
        .Register<GameStateRevive>(
            platform::Lifetime::Transient,
            [](platform::IObjectResolver& resolver) {
                return std::make_shared<GameStateRevive>(
                    resolver.Resolve<platform::ISubscriber<ButtonClickedMessage>>(),
                    resolver.TryResolve<GameStateRevive::AnalyticsHandler>(),
                    resolver.Resolve<GameStateRevive::HapticHandler>(), resolver.Resolve<GameStateRevive::UICameraHandler>(),
                    resolver.Resolve<GameStateRevive::UIRootHandler>(), resolver.Resolve<IAdSystemRequests>(),
                    resolver.Resolve<IDataSource<GameGlobalData>>(), resolver.Resolve<IBusySpinnerSystem>());
            })
        .AsSelf();
    // Without a resource presenter the windows show no reward views.
    builder
        .Register<GameStateLevelWin>(platform::Lifetime::Transient,
                                     [](platform::IObjectResolver& resolver) {
                                         // Arguments are passed by position and must follow the
                                         // constructor: localization comes first and the click
                                         // subscriber last, the reverse of their places in the
                                         // defeat state below.
                                         return std::make_shared<GameStateLevelWin>(
                                             resolver.Resolve<GameStateLevelWin::LocalizationHandler>(),
                                             resolver.TryResolve<GameStateLevelWin::ResourcePresentHandler>(),
                                             resolver.Resolve<GameStateLevelWin::ReviveTimesHandler>(),
                                             resolver.Resolve<platform::ISubscriber<ButtonClickedMessage>>());
                                     })
        .AsSelf();
    // Analytics and the resource presenter may both be absent. The state tests its analytics
    // handler before each report, so a null one only drops the report.
    builder
        .Register<GameStateLevelDefeat>(platform::Lifetime::Transient,
                                        [](platform::IObjectResolver& resolver) {
                                            return std::make_shared<GameStateLevelDefeat>(
                                                resolver.Resolve<platform::ISubscriber<ButtonClickedMessage>>(),
                                                resolver.TryResolve<GameStateLevelDefeat::AnalyticsHandler>(),
                                                resolver.TryResolve<GameStateLevelDefeat::ResourcePresentHandler>(),
                                                resolver.Resolve<GameStateLevelDefeat::LocalizationHandler>(),
                                                resolver.Resolve<GameStateLevelDefeat::ReviveTimesHandler>());
                                        })
        .AsSelf();
    // The screen system is fetched with TryResolve, so this state can also be built in a scope
    // that registers none; the click subscriber and the scope fetcher remain required.
    builder
        .Register<GameStatePowerUpSelection>(
            platform::Lifetime::Transient,
            [](platform::IObjectResolver& resolver) {
                return std::make_shared<GameStatePowerUpSelection>(
                    resolver.Resolve<platform::ISubscriber<ButtonClickedMessage>>(), resolver.TryResolve<IScreenSystem>(),
                    resolver.Resolve<GameStatePowerUpSelection::ScopeFetcher>());
            })
        .AsSelf();
    // The comic states go into the same builder, so callers of this function need no separate call
    // for them.
    RegisterComicStates(builder);
}

}  // namespace quorvex

/*
 * Tells the dependency container how to build the level's screen system, its tooltip locators, the
 * swipe detector and the game states shown over a level. Each registration stores a factory that
 * runs when the type is resolved and pulls its collaborators from the resolver it is handed.
 * Shared services are singletons, while the states registered here are transient, so each resolve
 * starts with a fresh object. Resolve marks a dependency that is required, and TryResolve one that
 * may be absent, in which case the factory passes the empty result on or picks a substitute.
 */
#include "Level/Screens/LevelScreenRegistration.h"

#include <memory>

#include "platform/Exceptions.h"
#include "platform/assets/BuiltinAssets.h"
#include "platform/di/IObjectResolver.h"

#include "Data/Chapter/ChapterLoseTipsConfiguration.h"
#include "DataSource/Remote/IDataXConfigSystem.h"
#include "Game/AudioService/IAudioSystem.h"
#include "Game/GameAnalyticsSystem/IGameAnalyticsSystem.h"
#include "Game/PlayerState/IPlayerInventorySystem.h"
#include "Game/PlayerState/IPlayerStateSystem.h"
#include "Game/Screens/GameScreenRegistration.h"
#include "Level/Screens/Comics/ComicRegistration.h"
#include "Level/Screens/QuorvexScreenLocators.h"
#include "Level/Screens/QuorvexScreenSystem.h"
#include "Level/Screens/States/GameStateChapterProgress.h"
#include "Level/Screens/States/GameStateEnemyIntro.h"
#include "Level/Screens/States/GameStateFtueMessage.h"
#include "Level/Screens/States/GameStateHeartbeatWarning.h"
#include "Level/Screens/States/GameStateLevelDefeat.h"
#include "Level/Screens/States/GameStateLevelWin.h"
#include "Level/Screens/States/GameStateLuckyChest.h"
#include "Level/Screens/States/GameStatePause.h"
#include "Level/Screens/States/GameStatePowerUpSelection.h"
#include "Level/Screens/States/GameStateRaidsLockedPowerupChoice.h"
#include "Level/Screens/States/GameStateRevive.h"
#include "Level/Screens/SwipeDetection/SwipeDetectionController.h"
#include "Rewards/ResourceParser/IResourceParserSystem.h"
#include "UI/IUIRootService.h"
#include "Utils/EngineSingletonRandomSource.h"

namespace quorvex {

// Both factories capture the configuration reference by value, so it outlives this call, but they
// use it only when they run. The configuration must therefore still exist when the level scope
// first resolves either type.
void RegisterQuorvexScreenSystem(platform::ContainerBuilder& builder,
                                 platform::ObjectRef<QuorvexScreenConfiguration> configuration) {
    // Resolving IScreenSystem or QuorvexScreenSystem yields the same singleton, so code that uses
    // the interface and code that uses the concrete type act on one system.
    builder
        .Register<QuorvexScreenSystem>(
            platform::Lifetime::Singleton,
            [configuration](platform::IObjectResolver& resolver) {
                return MakeScreenSystem<QuorvexScreenSystem>(configuration, resolver);
            })
        .As<IScreenSystem, QuorvexScreenSystem>();
    builder
        .Register<QuorvexScreenLocatorsSystem>(
            platform::Lifetime::Singleton,
            [configuration](platform::IObjectResolver& resolver) {
                // The controller is read from the configuration at the first resolve, not at
                // registration, and the interface root has to be reachable at that same moment.
                return std::make_shared<QuorvexScreenLocatorsSystem>(configuration->quorvexScreenLocatorsController,
                                                                     resolver.Resolve<IUIRootService>());
            })
        .As<platform::IRequestHandler<GetScreenLocatorRequest, GetScreenLocatorResponse>, QuorvexScreenLocatorsSystem>();
}

// The order of these registrations carries no dependency, because the factories look up their
// collaborators later, at resolve time. What matters is that the required services are reachable
// from the resolving scope by then.
void RegisterLevelScreenGameServices(platform::ContainerBuilder& builder) {
    // A singleton, because each new lucky chest state resolves ISwipeDetectionController and has
    // to share one detector with whoever else asks for it by either type.
    builder
        .Register<SwipeDetectionController>(platform::Lifetime::Singleton,
                                            [](platform::IObjectResolver&) {
                                                return std::make_shared<SwipeDetectionController>();
                                            })
        .As<ISwipeDetectionController, SwipeDetectionController>();
    // This state and the enemy intro take nothing from the container, hence the unnamed resolver.
    // They are still transient, so what one instance has stored does not carry over to the next.
    builder
        .Register<GameStateRaidsLockedPowerupChoice>(
            platform::Lifetime::Transient,
            [](platform::IObjectResolver&) { return std::make_shared<GameStateRaidsLockedPowerupChoice>(); })
        .AsSelf();
    builder
        .Register<GameStateEnemyIntro>(platform::Lifetime::Transient,
                                       [](platform::IObjectResolver&) { return std::make_shared<GameStateEnemyIntro>(); })
        .AsSelf();
    builder
        .Register<GameStateFtueMessage>(platform::Lifetime::Transient,
                                        [](platform::IObjectResolver& resolver) {
                                            return std::make_shared<GameStateFtueMessage>(
                                                resolver.Resolve<platform::ISubscriber<ButtonClickedMessage>>());
                                        })
        .AsSelf();
    // All four collaborators are required: a scope that lacks one fails when the state is
    // resolved, not later when a warning is about to play.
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
    // Besides button clicks it takes a subscriber for toggle switches, the only state built in
    // this function to do so.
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
    // Only the analytics handler is optional. The ad, global data and busy spinner services must
    // all be reachable, so the state cannot be built in a scope without them, even if no ad would
    // be requested.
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
    // Without a resource presenter (a scope that has none) the windows show no reward views.
    builder
        .Register<GameStateLevelWin>(platform::Lifetime::Transient,
                                     [](platform::IObjectResolver& resolver) {
                                         return std::make_shared<GameStateLevelWin>(
                                             resolver.Resolve<GameStateLevelWin::LocalizationHandler>(),
                                             resolver.TryResolve<GameStateLevelWin::ResourcePresentHandler>(),
                                             resolver.Resolve<GameStateLevelWin::ReviveTimesHandler>(),
                                             resolver.Resolve<platform::ISubscriber<ButtonClickedMessage>>());
                                     })
        .AsSelf();
    // Takes the same four kinds of collaborators as the win state, plus optional analytics, but in
    // a different order, so the argument list of one cannot be copied to the other.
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
    // The screen system is optional, so this state can also be built from a scope where no
    // IScreenSystem is reachable; it then receives an empty one. The scope fetcher and the click
    // subscriber are required.
    builder
        .Register<GameStatePowerUpSelection>(
            platform::Lifetime::Transient,
            [](platform::IObjectResolver& resolver) {
                return std::make_shared<GameStatePowerUpSelection>(
                    resolver.Resolve<platform::ISubscriber<ButtonClickedMessage>>(), resolver.TryResolve<IScreenSystem>(),
                    resolver.Resolve<GameStatePowerUpSelection::ScopeFetcher>());
            })
        .AsSelf();
    // The comic states go into the same builder, so a caller of this function gets them without a
    // separate call.
    RegisterComicStates(builder);
    builder
        .Register<GameStateLuckyChest>(
            platform::Lifetime::Transient,
            [](platform::IObjectResolver& resolver) {
                using S = GameStateLuckyChest;
                // The collaborators are assigned by field name instead of by argument position. A
                // field left out here keeps whatever default the struct gives it, so a new
                // dependency needs a line in this factory too.
                S::Dependencies d;
                d.scopeFetcher = resolver.Resolve<S::ScopeFetcher>();
                d.localizationHandler = resolver.Resolve<S::LocalizationHandler>();
                d.analyticsHandler = resolver.TryResolve<S::AnalyticsHandler>();
                d.transactionHandler = resolver.Resolve<S::TransactionHandler>();
                d.chapterIndexHandler = resolver.Resolve<S::ChapterIndexHandler>();
                // Optional: without a presenter the prizes are shown without views.
                d.presentHandler = resolver.TryResolve<S::PresentHandler>();
                // The three sound handlers are looked up one by one, so a scope may supply some of
                // them and not the others.
                d.playSoundHandler = resolver.TryResolve<S::PlaySoundHandler>();
                d.stopSoundHandler = resolver.TryResolve<S::StopSoundHandler>();
                d.soundVolumeHandler = resolver.TryResolve<S::SoundVolumeHandler>();
                d.questTrackingPublisher = resolver.Resolve<platform::IPublisher<QuestTrackingMessage>>();
                // This is the detector registered at the top of this function: one shared
                // instance, although the chest state itself is new on each resolve.
                d.swipeDetectionController = resolver.Resolve<ISwipeDetectionController>();
                d.globalDataSource = resolver.Resolve<IDataSource<GameGlobalData>>();
                d.resourceParser = resolver.Resolve<IResourceParserSystem>();
                // A random source registered in the scope wins, which lets the scope decide the
                // rolls. Without one the shared engine source steps in, so a missing registration
                // does not leave the field empty.
                d.randomSource = resolver.TryResolve<IRandomSource>();
                if (!d.randomSource) d.randomSource = EngineSingletonRandomSource::instance();
                // The struct is moved into the state, so d must not be read past this point.
                return std::make_shared<S>(std::move(d));
            })
        .AsSelf();
    // Besides looking up collaborators, this factory loads an asset and can throw. Such a failure
    // surfaces when the state is resolved, not when the scope is being set up.
    builder
        .Register<GameStateChapterProgress>(
            platform::Lifetime::Transient,
            [](platform::IObjectResolver& resolver) {
                using S = GameStateChapterProgress;
                S::Dependencies d;
                d.localizationHandler = resolver.Resolve<S::LocalizationHandler>();
                // Optional: without a presenter the prizes are shown without views.
                d.presentHandler = resolver.TryResolve<S::PresentHandler>();
                d.scopeFetcher = resolver.Resolve<S::ScopeFetcher>();
                d.liveChapterHandler = resolver.Resolve<S::LiveChapterHandler>();
                auto players = resolver.Resolve<IPlayerStateSystem>();
                // The lambda keeps its own copy of players and asks at call time, so the state
                // learns whether the last chapter is completed at that moment and not as it stood
                // when the state was built.
                d.isLastChapterCompleted = [players] { return players->GetIsLastChapterCompleted(); };
                d.resourceParser = resolver.Resolve<IResourceParserSystem>();
                d.squashHandler = resolver.TryResolve<S::SquashHandler>();
                d.buttonClickedSubscriber = resolver.Resolve<platform::ISubscriber<ButtonClickedMessage>>();
                // A directly registered chapter data source takes precedence. Only without one is
                // the config system resolved, so a scope that supplies its own source needs no
                // IDataXConfigSystem for this state.
                d.chapterDataSource = resolver.TryResolve<IDataSource<ChapterData>>();
                if (!d.chapterDataSource) d.chapterDataSource = resolver.Resolve<IDataXConfigSystem>()->ChapterDataSource();
                // Loaded anew on each resolve, and the path has to match the place of the built-in
                // asset.
                auto tips = platform::BuiltinAssets::Load<ChapterLoseTipsConfiguration>("Level/ChapterLoseTipsConfiguration");
                // Tested before the dereference below, so a missing asset stops the construction
                // here instead of producing a state without tips.
                if (tips.IsNull()) throw platform::InvalidOperationException("The chapter lose tips are missing.");
                // The state gets its own copy of the configuration, so its pointer does not depend
                // on how long the loaded asset lives.
                d.loseTipsConfiguration = std::make_shared<ChapterLoseTipsConfiguration>(*tips.Get());
                // Same precedence as for the lucky chest: a scope with its own IRandomSource gets
                // that one, and a scope without gets the engine's shared instance.
                d.randomSource = resolver.TryResolve<IRandomSource>();
                if (!d.randomSource) d.randomSource = EngineSingletonRandomSource::instance();
                return std::make_shared<S>(std::move(d));
            })
        .AsSelf();
}

}  // namespace quorvex

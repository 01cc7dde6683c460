/*
 * Tells the container how to build the leaderboard's service, its score pusher and its popup
 * state. The factories pull what they need from the resolver when an object is made. Pusher and
 * popup both ask for ILeaderboardService and so work on the same store, and the popup is also
 * given the one pusher.
 */
#include "Game/Leaderboard/LeaderboardRegistration.h"

#include "platform/di/IObjectResolver.h"

#include "Game/GameManager/NamedGameState.h"
#include "Game/Leaderboard/CloudLeaderboardService.h"
#include "Game/Leaderboard/GameStateLeaderboard.h"
#include "Game/Leaderboard/LeaderboardScoreUpdateService.h"
#include "Game/PlayerState/IPlayerStateSystem.h"
#include "Game/ResourceConverterSystem/IResourceConverterSystem.h"
#include "Game/TimeSystem/ITimeSystem.h"
#include "Rewards/ResourceParser/IResourceParserSystem.h"
#include "UI/Busy/IBusySpinnerSystem.h"
#include "Utils/DateTimeExtension.h"

namespace quorvex {

using platform::IObjectResolver;
using platform::Lifetime;

void RegisterLeaderboard(platform::ContainerBuilder& builder, std::shared_ptr<platform::ICloudDatabase> cloudDatabase,
                         BackendEnvironment environment) {
    // The database pointer is captured by value, so the factory keeps it alive after this function
    // returns. Both types are bound to one registration, so asking for the class or the interface
    // gives the same instance.
    builder.Register<CloudLeaderboardService>(Lifetime::Singleton, [cloudDatabase](IObjectResolver& r) {
               auto time = r.Resolve<ITimeSystem>();
               // A callback and not a fixed time: the service reads the current time, in
               // milliseconds since the epoch, whenever it calls this.
               return std::make_shared<CloudLeaderboardService>(
                   cloudDatabase, [time] { return DateTimeExtension::AsMillisecondsFromEpoch(time->GetUtTimeNow()); });
           })
        .As<CloudLeaderboardService, ILeaderboardService>();
    // Its constructor subscribes to the chapter scores, so it has to exist before the first score
    // arrives; waiting for a popup to resolve it would lose earlier ones. It must be held by a
    // shared_ptr, because its tasks call shared_from_this.
    builder.Register<LeaderboardScoreUpdateService>(Lifetime::Singleton, [environment](IObjectResolver& r) {
               LeaderboardScoreUpdateService::Dependencies d;
               d.leaderboard = r.Resolve<ILeaderboardService>();
               d.playerState = r.Resolve<IPlayerStateSystem>();
               d.chapterScores = r.Resolve<platform::ISubscriber<ChapterScoreUpdatedMessage>>();
               // May be null; the service then works with a default LeaderboardData.
               d.leaderboardData = r.TryResolve<IDataSource<LeaderboardData>>();
               // Pushes end without a write in an environment other than Prod.
               d.environment = environment;
               return std::make_shared<LeaderboardScoreUpdateService>(std::move(d));
           })
        .AsSelf()
        .Eager();
    // Transient, because the state keeps its own click, loading flag and countdown, which must not
    // carry over from one popup to the next.
    builder.Register<GameStateLeaderboard>(Lifetime::Transient, [](IObjectResolver& r) {
               using D = GameStateLeaderboard::Dependencies;
               D d;
               d.clicks = r.Resolve<platform::ISubscriber<ButtonClickedMessage>>();
               d.screenSystem = r.Resolve<IScreenSystem>();
               d.playerState = r.Resolve<IPlayerStateSystem>();
               // TryResolve marks the parts the container may lack and yields null for them, while
               // Resolve is used for those the popup is built around.
               d.localization = r.TryResolve<platform::IRequestHandler<LocalizedStringRequest, LocalizedStringResponse>>();
               d.leaderboard = r.Resolve<ILeaderboardService>();
               d.leaderboardData = r.TryResolve<IDataSource<LeaderboardData>>();
               d.resourceParser = r.Resolve<IResourceParserSystem>();
               d.resourceConverter = r.TryResolve<IResourceConverterSystem>();
               d.present = r.TryResolve<platform::IRequestHandler<ResourcePresentRequest, ResourcePresentResponse>>();
               d.scoreUpdate = r.Resolve<LeaderboardScoreUpdateService>();
               d.getTutorialCompleted = r.TryResolve<platform::IRequestHandler<GetIsTutorialCompletedRequest, GetIsTutorialCompletedResponse>>();
               d.setTutorialCompleted = r.TryResolve<platform::IRequestHandler<SetIsTutorialCompletedRequest, SetIsTutorialCompletedResponse>>();
               d.busySpinner = r.TryResolve<IBusySpinnerSystem>();
               d.timeSystem = r.Resolve<ITimeSystem>();
               d.tutorialStepComplete = r.TryResolve<platform::IPublisher<TutorialStepCompleteMessage>>();
               d.analytics = r.TryResolve<platform::IRequestHandler<GameAnalyticsRequest, GameAnalyticsResponse>>();
               return std::make_shared<GameStateLeaderboard>(std::move(d));
           })
        .AsSelf();
    // The hub opens it by name.
    RegisterNamedGameState<GameStateLeaderboard, GameStateLeaderboard::Context>(builder);
}

}  // namespace quorvex

/*
 * Declares the leaderboard popup's state, the services handed to it and the list entries that pass
 * between its steps. BuildLines returns the entries of one tab, and DisplayLeaderboardWithRewards
 * takes a list of the same type for the screen. Loading, countdown and input are separate tasks
 * that take a cancellation token and work on the one state object, so its screen reference, last
 * click and loading flag have to be looked at together when one of the tasks changes.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Subscription.h"
#include "platform/messaging/IPublisher.h"
#include "platform/messaging/IRequestHandler.h"
#include "platform/messaging/ISubscriber.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

#include "Data/LeaderboardEntry.h"
#include "Data/Resources/IResourceGroup.h"
#include "Data/RemoteX/LeaderboardData.h"
#include "DataSource/IDataSource.h"
#include "Game/GameManager/GameStateBase.h"
#include "Game/Leaderboard/GameStateLeaderboardContext.h"
#include "Game/Leaderboard/LeaderboardScreen.h"
#include "Messages/Analytics/GameAnalytics.h"
#include "Messages/App/Localization.h"
#include "Messages/PlayerState/Tutorial.h"
#include "Messages/Resource/Presentation.h"
#include "Messages/UI/Screens.h"
#include "UI/Screens/IScreenSystem.h"

namespace quorvex {

// Forward declarations are enough because these types appear here only as shared_ptr targets or
// element types. Code that calls into them, or converts between their pointers, needs the full
// headers.
class IBusySpinnerSystem;
class ILeaderboardService;
class IPlayerStateSystem;
class IResourceConverterSystem;
class IResourceParserSystem;
class IResourceView;
class ITimeSystem;
class LeaderboardScoreUpdateService;

// One line of the popup's list: an entry of the store and whether it is the player's.
struct LeaderboardDisplayEntry {
    // Separator() fills the fields by position: rank 0, the marker name, three zeros, two empty
    // strings and false. A field added or moved here needs the same change in that initializer.
    int32_t rank = 0;
    std::string username;
    int32_t totalScore = 0;
    int32_t avatarId = 0;
    int32_t frameId = 0;
    std::string userId;
    std::string country;
    bool isCurrentPlayer = false;

    // Marks that the player's own section follows the rewarded places; it makes no row.
    static LeaderboardDisplayEntry Separator() { return {0, "SEPARATOR", 0, 0, 0, "", "", false}; }
    bool IsSeparator() const { return username == "SEPARATOR"; }
    // Compares field by field, so the same player at another rank or with a new score counts as a
    // different entry, while two separators are equal.
    bool operator==(const LeaderboardDisplayEntry&) const = default;
};

// Filled member by member in the registration and then moved into the state. The registration
// fetches the data source, converter, presenter, tutorial handlers and publisher, spinner,
// analytics and localization with TryResolve, so new code using one of these has to allow for
// null.
struct GameStateLeaderboardDependencies {
    template <typename Req, typename Resp>
    using Handler = std::shared_ptr<platform::IRequestHandler<Req, Resp>>;

    std::shared_ptr<platform::ISubscriber<ButtonClickedMessage>> clicks;
    std::shared_ptr<IScreenSystem> screenSystem;
    std::shared_ptr<IPlayerStateSystem> playerState;
    // Optional: without it texts are the keys' fallbacks.
    Handler<LocalizedStringRequest, LocalizedStringResponse> localization;
    std::shared_ptr<ILeaderboardService> leaderboard;
    // The same kind of source feeds LeaderboardScoreUpdateService, which uses a default
    // LeaderboardData when the source is null.
    std::shared_ptr<IDataSource<LeaderboardData>> leaderboardData;
    std::shared_ptr<IResourceParserSystem> resourceParser;
    std::shared_ptr<IResourceConverterSystem> resourceConverter;
    Handler<ResourcePresentRequest, ResourcePresentResponse> present;
    // The container's single instance, which also pushes by itself whenever a chapter score
    // changes. It therefore outlives one popup.
    std::shared_ptr<LeaderboardScoreUpdateService> scoreUpdate;
    Handler<GetIsTutorialCompletedRequest, GetIsTutorialCompletedResponse> getTutorialCompleted;
    Handler<SetIsTutorialCompletedRequest, SetIsTutorialCompletedResponse> setTutorialCompleted;
    std::shared_ptr<IBusySpinnerSystem> busySpinner;
    std::shared_ptr<ITimeSystem> timeSystem;
    std::shared_ptr<platform::IPublisher<TutorialStepCompleteMessage>> tutorialStepComplete;
    Handler<GameAnalyticsRequest, GameAnalyticsResponse> analytics;
};

// The weekly leaderboard popup: pushes the player's score, shows the global or the country list
// with the rewarded places, counts down to the Sunday 20:00 reset and closes on its buttons or
// just before the reset. A failed read or push is logged and the popup shows what it has; its
// screen and countdown are always cleaned up.
class GameStateLeaderboard final : public GameStateBase<GameStateLeaderboardContext> {
public:
    using Context = GameStateLeaderboardContext;
    using Dependencies = GameStateLeaderboardDependencies;

    static constexpr double TimerRefreshSeconds = 1.0;
    static constexpr double ResetMarginSeconds = 3.0;

    // Takes the set by value so that the caller can move it in, leaving the state with its own
    // shared owners of the services.
    explicit GameStateLeaderboard(Dependencies dependencies);

    // Whether the popup closes.
    platform::Task<bool> ProcessUserInput(const ButtonClickedMessage& click, platform::CancellationToken token);
    platform::Task<> LoadLeaderboardData(platform::CancellationToken token);
    platform::Task<> UpdateLeaderboardTimer(platform::CancellationToken token);
    platform::Task<> WaitForLeaderboardReset(platform::CancellationToken token);

    // The id and, in the local variant, the country are passed by value: a coroutine copies such
    // parameters into its frame, so they stay valid after the caller's strings are gone.
    platform::Task<> LoadGlobalLeaderboardWithCurrentPlayer(int32_t maxRewardedPlayers, std::string currentPlayerId,
                                                            platform::CancellationToken token);
    platform::Task<> LoadLocalLeaderboardWithCurrentPlayer(int32_t maxRewardedPlayers, std::string currentPlayerId,
                                                           std::string playerCountry, platform::CancellationToken token);
    // The list is owned by the task for the same reason. It may contain a separator entry, which
    // has no player behind it, so entries need an IsSeparator check before they are treated as
    // players.
    platform::Task<> DisplayLeaderboardWithRewards(std::vector<LeaderboardDisplayEntry> lines, LeaderboardType tab,
                                                   int32_t maxRewardedPlayers, platform::CancellationToken token);
    platform::Task<> PlayRankAdvancementAnimations(int32_t currentRank, int32_t maxRewardedPlayers, std::string currentPlayerId,
                                                   platform::CancellationToken token);
    // Static, so the result depends on the rank and the configuration passed in and not on the
    // popup's state.
    static std::string GetRewardStringForRank(int32_t rank, const LeaderboardData& data);

    // A non-owning pointer that is null when no live screen is referenced. Fetch it again after an
    // await instead of keeping it, since the screen can be destroyed in between.
    LeaderboardScreen* screen() const { return _leaderboardScreen.Get(); }

protected:
    platform::Task<> OnRun(platform::CancellationToken token) override;
    // Suspending and resuming do nothing here, so these hooks neither pause the countdown nor stop
    // a load.
    void OnSuspend() override {}
    void OnResume() override {}

private:
    platform::Task<> RunPopup(platform::CancellationToken token);
    platform::Task<> PushPlayerScore(platform::CancellationToken token);
    platform::Task<> WaitForInput(platform::CancellationToken token);
    platform::Task<> Cleanup(platform::CancellationToken token);
    void EndLoad();
    // The lines of one tab: the rewarded places, then the player's own section when outside them.
    platform::Task<std::vector<LeaderboardDisplayEntry>> BuildLines(LeaderboardType tab, int32_t maxRewardedPlayers,
                                                                    std::string currentPlayerId, std::string playerCountry,
                                                                    platform::CancellationToken token);
    // Unlike BuildLines, this takes the id and the country by reference. The caller has to keep
    // both strings alive until the task has finished, as awaiting it directly does.
    platform::Task<std::vector<LeaderboardEntry>> AroundPlayer(LeaderboardType tab, const std::string& currentPlayerId,
                                                               const std::string& playerCountry, int32_t rank,
                                                               platform::CancellationToken token);
    void SpawnRewardForPlayer(LeaderboardComponent* row, const std::string& reward);
    std::vector<std::shared_ptr<IResourceView>> PresentResourceImmediate(platform::Transform* parent,
                                                                        std::shared_ptr<IResourceGroup> group);
    // The rows are components only, and a separator entry makes none, so separatorListed carries
    // the fact that the list had one.
    void DisplayWithSeparators(LeaderboardType tab, const std::vector<LeaderboardComponent*>& rows, bool separatorListed,
                               int32_t maxRewardedPlayers);
    // Returned by value, so a caller keeps one consistent set of tier counts even if the source
    // changes during an await.
    LeaderboardData Configuration() const;
    std::string Localize(const std::string& key) const;
    platform::TimeSpan TimeUntilReset() const;

    Dependencies _deps;
    platform::ObjectRef<LeaderboardScreen> _leaderboardScreen;
    platform::Subscription _clickSubscription;
    // Holds at most one click; storing another replaces it. Empty means that no click is held.
    std::optional<ButtonClickedMessage> _lastButtonEvent;
    bool _isLoadingLeaderboard = false;
    bool _hasShownInitialInfoWindow = false;
    // The state's own source, apart from the token given to OnRun. It is optional because there
    // may be none, so test it before use.
    std::optional<platform::CancellationTokenSource> _timerCancellationTokenSource;
};

}  // namespace quorvex

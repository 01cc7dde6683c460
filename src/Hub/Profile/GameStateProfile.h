/*
 * Declares the game state behind the profile popup together with the services it works with. The
 * state owns its screen for the length of one run and serves button clicks and name changes one
 * after another through its pending slots.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Subscription.h"
#include "platform/messaging/IPublisher.h"
#include "platform/messaging/IRequestHandler.h"
#include "platform/messaging/ISubscriber.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

#include "Data/PlayerRecords/PlayerProfileConfiguration.h"
#include "Game/GameManager/GameStateBase.h"
#include "Hub/Profile/GameStateProfileContext.h"
#include "Hub/Profile/ProfileScreen.h"
#include "Messages/App/Localization.h"
#include "Messages/Social/Profile.h"
#include "Messages/UI/Screens.h"
#include "UI/Screens/IScreenSystem.h"

namespace quorvex {

// Used here only through shared_ptr, so the full types are needed just in the source file.
class ILeaderboardService;
class IPlayerStateSystem;

// clicks, nameChanges and screenSystem are used without a check and must be set. The others may be
// null; the part of the popup that needs them is then skipped or shown with fallbacks.
struct GameStateProfileDependencies {
    std::shared_ptr<platform::ISubscriber<ButtonClickedMessage>> clicks;
    std::shared_ptr<platform::ISubscriber<PlayerNameChangedMessage>> nameChanges;
    std::shared_ptr<platform::IPublisher<PlayerNameChangedMessage>> nameChangedPublisher;
    std::shared_ptr<platform::IPublisher<ProfileUpdatedMessage>> profileUpdated;
    std::shared_ptr<IScreenSystem> screenSystem;
    std::shared_ptr<IPlayerStateSystem> playerState;
    std::shared_ptr<platform::IRequestHandler<LocalizedStringRequest, LocalizedStringResponse>> localization;
    std::shared_ptr<const PlayerProfileConfiguration> profileConfiguration;
    std::shared_ptr<ILeaderboardService> leaderboard;
};

// The player's profile popup: picks of avatar and frame and a new name are stored at once; the
// leaderboard ranks arrive in the background; closing tells the game through ProfileUpdatedMessage.
class GameStateProfile final : public GameStateBase<GameStateProfileContext> {
public:
    using Context = GameStateProfileContext;
    using Dependencies = GameStateProfileDependencies;

    // The longest wait for the ranks, in seconds; after it the player is shown as unranked.
    static constexpr double RanksTimeoutSeconds = 5.0;

    explicit GameStateProfile(Dependencies dependencies);

    // Whether the popup closes.
    platform::Task<bool> ProcessUserInput(const std::string& screenName, const std::string& buttonName,
                                          platform::CancellationToken token);
    // Needs the screen to exist already; without a screen or a player state it does nothing.
    void LoadPlayerProfileBasicData();
    // Failures while asking for the ranks do not leave this task; they end as ranks 0 and 0.
    platform::Task<> LoadPlayerRanksInBackground(platform::CancellationToken token);
    void SelectAvatar(int32_t avatarId);
    void SelectFrame(int32_t frameId);
    platform::Task<> HandleNameEdit(std::string newName);

    // Null before a run has created the screen and again after Cleanup.
    ProfileScreen* screen() const { return _profileScreen.Get(); }

protected:
    // Completes only after the popup has been closed and its screen disposed.
    platform::Task<> OnRun(platform::CancellationToken token) override;
    void OnSuspend() override {}
    void OnResume() override {}

private:
    platform::Task<> RunPopup(platform::CancellationToken token);
    platform::Task<> Cleanup(platform::CancellationToken token);

    Dependencies _deps;
    platform::ObjectRef<ProfileScreen> _profileScreen;
    platform::Subscription _clickSubscription;
    platform::Subscription _nameSubscription;
    // Holds one click at most: a second one before the loop wakes replaces the first. A click and
    // a name can be pending together.
    std::optional<ButtonClickedMessage> _pendingClick;
    std::optional<PlayerNameChangedMessage> _pendingName;
};

}  // namespace quorvex

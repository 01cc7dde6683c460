/*
 * Carries the inputs of the two patrol popups as plain records of shared pointers and callbacks,
 * with no logic of their own. A base record holds what both popups use, and each popup's record
 * extends it with its own services. The contexts work the same way: they share the hub references,
 * and the quick patrol adds a callback through which its result returns to whoever pushed it.
 * Dependencies are filled once when a state is created, while a context comes with each push.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/messaging/IRequestHandler.h"
#include "platform/messaging/ISubscriber.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

#include "Contracts/IAdSystemRequests.h"
#include "Contracts/IHudScreen.h"
#include "Contracts/IResourceHudScreen.h"
#include "Contracts/IRewardViewSystem.h"
#include "Data/Chapter/ChapterConfiguration.h"
#include "Data/Gear/AllGearsConfiguration.h"
#include "Data/Gear/GearData.h"
#include "Data/RemoteX/GameGlobalData.h"
#include "DataSource/IDataCollectionSource.h"
#include "DataSource/IDataSource.h"
#include "Game/PlayerState/IPlayerInventorySystem.h"
#include "Game/PlayerState/IPlayerStateSystem.h"
#include "Game/TimeSystem/ITimeSystem.h"
#include "Messages/App/Haptics.h"
#include "Messages/App/Localization.h"
#include "Messages/PlayerState/Patrol.h"
#include "Messages/Resource/Dispensing.h"
#include "Messages/Resource/Presentation.h"
#include "Messages/UI/Screens.h"
#include "UI/Busy/IBusySpinnerSystem.h"
#include "UI/Screens/IScreenSystem.h"
#include "Utils/IRandomSource.h"
#include "Utils/IResourceLocatorsController.h"

namespace quorvex {

// The hub's objects that a reward presentation flies to; both patrol popups only pass them on.
struct PatrolHubReferences {
    std::shared_ptr<IResourceHudScreen> resourceHudScreen;
    std::shared_ptr<IHudScreen> hudScreen;
    std::shared_ptr<IHudScreen> bottomHudScreen;
    std::shared_ptr<IResourceLocatorsController> resourceLocatorsController;
};

// Adds nothing to the hub references; the separate type gives the patrol state a context of its
// own.
struct GameStatePatrolContext : PatrolHubReferences {};

struct GameStateQuickPatrolContext : PatrolHubReferences {
    // True when the player paid for the extra shift, false when the popup closed without paying.
    std::function<void(bool)> onRewardsGranted;
};

// What both patrol popups read; the optional ones may be empty.
struct PatrolDependencies {
    using PatrolTimesHandler = platform::IRequestHandler<PlayerStateGetPatrolTimesRequest, PlayerStateGetPatrolTimesResponse>;
    using SetPatrolTimesHandler = platform::IRequestHandler<PlayerStateSetPatrolTimesRequest, PlayerStateSetPatrolTimesResponse>;
    using PresentHandler = platform::IRequestHandler<ResourcePresentRequest, ResourcePresentResponse>;
    using DispenseHandler = platform::IRequestHandler<ResourceDispenseRequest, ResourceDispenseResponse>;
    using LocalizationHandler = platform::IRequestHandler<LocalizedStringRequest, LocalizedStringResponse>;
    using HapticHandler = platform::IRequestHandler<HapticServiceActivateRequest, HapticServiceActivateResponse>;
    using PushQuickPatrol = std::function<platform::Task<>(GameStateQuickPatrolContext, platform::CancellationToken)>;

    std::shared_ptr<platform::ISubscriber<ButtonClickedMessage>> buttonClickedSubscriber;
    std::shared_ptr<IScreenSystem> screenSystem;
    std::shared_ptr<ITimeSystem> timeSystem;
    // The quick popup reads the activation time from this on each check instead of keeping a copy,
    // so a change shows at the next click.
    std::shared_ptr<PatrolTimesHandler> getPatrolTimes;
    std::shared_ptr<IPlayerStateSystem> playerStateSystem;
    std::shared_ptr<const ChapterConfiguration> chapterConfiguration;
    std::shared_ptr<const AllGearsConfiguration> allGearsConfiguration;
    // An exception from GetData marks a gear id as unusable, and the reward code then skips that
    // id.
    std::shared_ptr<IDataCollectionSource<std::string, GearData>> gearDataSource;
    // Source of the gear, rarity and element draws; the coin and gem amounts do not depend on it.
    std::shared_ptr<IRandomSource> random;
    // When empty, the quick popup leaves out its reward preview and otherwise works as usual.
    std::shared_ptr<PresentHandler> present;
};

// The patrol popup's own: it stamps claims, grants and shows the rewards and opens the extra shift.
struct GameStatePatrolDependencies : PatrolDependencies {
    // Belongs to the patrol record alone, so the quick popup can read the patrol times but has no
    // handler here to write them.
    std::shared_ptr<SetPatrolTimesHandler> setPatrolTimes;
    std::shared_ptr<DispenseHandler> dispense;
    std::shared_ptr<IRewardViewSystem> rewardViewSystem;
    std::shared_ptr<LocalizationHandler> localization;
    // Returns a task that the patrol can await; the outcome of the payment comes separately,
    // through onRewardsGranted in the context.
    PushQuickPatrol pushQuickPatrol;
};

// The extra shift's own: its payment by energy or advertisement.
struct GameStateQuickPatrolDependencies : PatrolDependencies {
    // When empty, the energy amount counts as 0: a shift with a price is denied, a free one still
    // goes through.
    std::shared_ptr<IPlayerInventorySystem> inventory;
    // When empty, the advertisement button answers with a denial, as it does when no advertisement
    // is loaded.
    std::shared_ptr<IAdSystemRequests> adSystem;
    // Entry 0 supplies the timeout passed along with the advertisement request; without this
    // source the timeout is 0.
    std::shared_ptr<IDataSource<GameGlobalData>> globalData;
    std::shared_ptr<IBusySpinnerSystem> busySpinner;
    // Gives the feedback of a denied action. When empty, the denial is silent but still stops the
    // purchase.
    std::shared_ptr<HapticHandler> haptics;
};

}  // namespace quorvex

/*
 * Builds the hub state around its pages and navigation, runs it once as entry followed by loop,
 * and takes it down again. The constructor subscribes to language and profile messages, so both
 * can arrive before the entry has created a screen. A throw during the run goes through
 * RunExitSteps, which ends in Cleanup; Cleanup cancels the lifetime token that the delayed reward
 * check waits on. Two one-way flags, one for the exit steps and one for the cleanup, make repeated
 * calls harmless.
 */
#include "Hub/State/GameStateMetagame.h"

#include "platform/messaging/ISubscriber.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tasks/Waits.h"

#include "Constants/ForgetContexts.h"
#include "Data/PlayerRecords/PlayerProfileConfiguration.h"
#include "Game/AudioService/IAudioSystem.h"
#include "Game/TimeSystem/TimeWatcher.h"
#include "Hub/Screens/BottomHudScreen.h"
#include "Hub/Screens/MetagameHudScreen.h"
#include "Hub/Screens/MetagameResourceHudScreen.h"
#include "Hub/Screens/VanScreen.h"
#include "UI/Screens/IScreenSystem.h"
#include "Utils/TaskExtensions.h"

namespace quorvex {

using platform::CancellationToken;
using platform::Task;

namespace {

// How long a resume waits before it checks the weekly reward.
constexpr double kRewardCheckDelaySeconds = 3.0;

}  // namespace

// The services base is moved in before the members are built, so the pages' dependencies are read
// from *this, not from the emptied parameter. The pages receive their host while it is still under
// construction.
GameStateMetagame::GameStateMetagame(GameStateMetagameServices services)
    : GameStateMetagameServices(std::move(services)),
      _characterPage(
          std::make_unique<HubCharacterPage>(CharacterPageDependencies(*this), static_cast<IHubPageHost&>(*this))),
      _evolvePage(std::make_unique<HubEvolvePage>(EvolvePageDependencies(*this), static_cast<IHubPageHost&>(*this))),
      _trialsPage(std::make_unique<HubTrialsPage>(TrialsPageDependencies(*this), static_cast<IHubPageHost&>(*this))),
      _storePage(std::make_unique<HubStorePage>(StorePageDependencies(*this), static_cast<IHubPageHost&>(*this))),
      _metaPage(std::make_unique<HubMetaPage>(MetaPageDependencies(*this), static_cast<IHubPageHost&>(*this),
                                              static_cast<IHubMetaPageHost&>(*this))),
      _navigation(std::make_unique<HubNavigation>(NavigationDependencies(*this), static_cast<IHubPageHost&>(*this),
                                                  static_cast<IHubNavigationHost&>(*this))) {
    MakeChores();
    // The callback only raises a flag, so no text is reloaded inside the message dispatch. It
    // captures a bare this, which is why the subscription has to be disposed before the state
    // goes.
    if (_localizationChangedSubscriber)
        _localizationSubscription = _localizationChangedSubscriber->Subscribe([this](const LanguageChangedMessage&) { _isLocalizationChanged = true; });
    if (_profileUpdatedSubscriber)
        _profileSubscription = _profileUpdatedSubscriber->Subscribe([this](const ProfileUpdatedMessage& message) { OnProfileUpdated(message); });
}

// A state that never ran still holds its two subscriptions; they must not outlive it.
GameStateMetagame::~GameStateMetagame() {
    _localizationSubscription.Dispose();
    _profileSubscription.Dispose();
    _clickSubscription.Dispose();
}

Task<> GameStateMetagame::OnRun(CancellationToken cancellationToken) { return EndOnCancellation(RunHub(cancellationToken), cancellationToken); }

// Every way out, a throwing handler or a cancellation inside an awaited step included, releases
// what the entry took: a later hub must be able to create its scope again.
Task<> GameStateMetagame::RunHub(CancellationToken token) {
    // Holds the state in the coroutine frame across the awaits; the state must therefore be owned
    // by a shared_ptr.
    auto self = shared_from_this();
    try {
        if (!co_await RunEntry(token)) co_return;
        co_await RunLoop(token);
    } catch (...) {
        // The exit steps are plain synchronous code, as a catch block cannot co_await. The rethrow
        // lets the caller still see the cancellation or error.
        RunExitSteps();
        throw;
    }
}

MetagameHudScreen* GameStateMetagame::hudScreen() const { return _hudScreen.Get(); }
MetagameResourceHudScreen* GameStateMetagame::resourceHudScreen() const { return _resourceHudScreen.Get(); }
BottomHudScreen* GameStateMetagame::bottomHudScreen() const { return _bottomHudScreen.Get(); }
VanScreen* GameStateMetagame::vanScreen() const { return _vanScreen.Get(); }

void GameStateMetagame::OnSuspend() { _isSuspended = true; }

void GameStateMetagame::OnResume() {
    _isSuspended = false;
    // Started without being awaited, so the resume returns at once. Each resume starts its own
    // check: two resumes one second apart end their waits about one second apart.
    TaskExtensions::ForgetQuietly(DelayedRewardCheck(), ForgetContexts::GameStateMetagame20);
}

Task<> GameStateMetagame::DelayedRewardCheck() {
    auto self = shared_from_this();
    // A hub that ends meanwhile has no screens left to present into; the week is paid at the next entry.
    const CancellationToken hubAlive = lifetimeToken();
    co_await platform::Delay(kRewardCheckDelaySeconds, platform::DelayType::Scaled, hubAlive);
    // Holding self keeps the object alive but not the hub, so the cleanup flag is read again after
    // the wait.
    if (isCleanedUp()) co_return;
    co_await _weeklyReward->CheckAndDistribute(hubAlive);
}

void GameStateMetagame::OnProfileUpdated(const ProfileUpdatedMessage& message) {
    MetagameResourceHudScreen* resourceHud = _resourceHudScreen.Get();
    // Without a resource display, before the entry or after the scope is gone, the message is
    // dropped.
    if (!resourceHud) return;
    resourceHud->LoadPlayerProfileFromIds(message.avatarId, message.frameId, _playerProfileConfiguration.get());
}

void GameStateMetagame::Cleanup() {
    if (_cleanedUp) return;
    _cleanedUp = true;
    // Cancelled after the flag is set, so work that wakes on the cancellation already finds
    // isCleanedUp() true.
    _lifetime.Cancel();
    _localizationSubscription.Dispose();
    _profileSubscription.Dispose();
    if (_scopeDisposer) _scopeDisposer->Invoke(DisposeScopeRequest{HubScopeName, false});
    // The hub's screens went with the scope; their handles now read null.
    _resourceLocatorsController = nullptr;
    if (_audioSystem) _audioSystem->StopMusicTrack();
}

// Has its own flag because Cleanup may have run alone before: the click subscription, swipe
// handler and timer are then still handled here, and the nested Cleanup returns at once.
void GameStateMetagame::RunExitSteps() {
    if (_exitStepsRun) return;
    _exitStepsRun = true;
    _clickSubscription.Dispose();
    _navigation->DetachSwipeHandler();
    // Must come before Cleanup, which disposes the scope and leaves the screen handle null.
    if (_metagameScreenSystem && _hudScreen.Get()) _metagameScreenSystem->DisposeScreen(platform::ObjectRef<MenuScreen>(_hudScreen));
    TimeWatcher::Instance()->StartTimer(TimeWatcher::TIMER_META);
    Cleanup();
}

}  // namespace quorvex

/*
 * Drives the hub's store page: it creates the store screen, fills its daily cases, crates and coin
 * packs, turns button names into purchases and presents what they give. Enter builds the page and
 * starts the store system's polling, ProcessInput routes a press to its flow, and
 * PrepareForOutroAnimation takes the page down. The store system makes the charges and grants,
 * while this code decides their order, the feedback and which counters are refreshed. Flows may
 * resume after the screen has gone, so they hold the hub through HubLifetime and look the screen
 * up again after waits. Unawaited feedback and case animations run on _storePageToken, the token
 * Enter received.
 */
#include "Hub/State/HubStorePage.h"

#include <algorithm>
#include <string>
#include <utility>

#include "platform/Exceptions.h"
#include "platform/compat/DateTime.h"
#include "platform/compat/Format.h"
#include "platform/input/Input.h"
#include "platform/kits/remoteconfig/IRemoteConfigService.h"
#include "platform/render/Camera.h"
#include "platform/scene/RectTransform.h"
#include "platform/tasks/SuppressCancellationThrow.h"
#include "platform/tasks/Waits.h"
#include "platform/web/InternetCheck.h"

#include "Constants/AudioNames.h"
#include "Constants/ForgetContexts.h"
#include "Constants/Texts.h"
#include "Contracts/IResourceView.h"
#include "Data/Resources/IResourceGroup.h"
#include "Game/GameManager/IGameManager.h"
#include "Game/PlayerState/IPlayerInventorySystem.h"
#include "Game/PlayerState/IPlayerStateSystem.h"
#include "Game/Store/IStoreSystem.h"
#include "Game/TimeSystem/ITimeSystem.h"
#include "Hub/Crate/GameStateCrate.h"
#include "Hub/Screens/BottomHudScreen.h"
#include "Hub/Screens/MetagameHudScreen.h"
#include "Hub/Screens/MetagameResourceHudScreen.h"
#include "Hub/Screens/StoreScreen.h"
#include "Hub/Screens/VanScreen.h"
#include "Hub/Tutorial/IMetagameTutorialSystem.h"
#include "UI/Screens/IScreenSystem.h"
#include "UI/Store/DailyCaseComponent.h"
#include "Utils/IntExtension.h"
#include "Utils/LocXFormatter.h"
#include "Utils/Logging/GameLogger.h"
#include "Utils/Scene/UiRectExtension.h"
#include "Utils/TaskExtensions.h"

namespace quorvex {

using platform::CancellationToken;
using platform::ObjectRef;
using platform::Task;
using Haptic = HapticFeedbackData::ActionsUsingHaptic;

namespace {

// Heights of the feedback texts, one for each place a purchase can be refused. Only the height is
// fixed: PlayStoreFeedback takes the horizontal position from the pointer.
constexpr int32_t kCoinPackNotEnoughGemsY = -300;
constexpr int32_t kSilverCrateY = -50;
constexpr int32_t kGoldenCrateY = 20;
constexpr int32_t kSpecialSlotAdY = 200;
constexpr int32_t kUpperDailyCasesY = 200;
constexpr int32_t kLowerDailyCasesY = 140;
// The wait that ProcessSpecialSlotReward demands between the start of the slot's timer and the
// next ad claim, when two charges are used.
constexpr double kSpecialSlotCooldownSeconds = 300.0;
constexpr double kAdPollSeconds = 1.0;
constexpr double kShopTimerSeconds = 60.0;
// One day in milliseconds (24 x 3,600 x 1,000), the unit in which the last reset and the current
// time are compared.
constexpr int64_t kDailyShopPeriodMs = 86'400'000;

// The hub's screens and locators, handed to flows that hold them only while they run.
template <typename T>
std::shared_ptr<T> Borrowed(T* object) {
    // Sharing an empty owner gives a pointer with no reference count: it never deletes the object
    // and does not keep it alive either. The object must therefore outlast the flow that receives
    // it. A null object gives a pointer that tests as null.
    return std::shared_ptr<T>(std::shared_ptr<void>(), object);
}

int32_t CrateY(bool isGoldenCrate) { return isGoldenCrate ? kGoldenCrateY : kSilverCrateY; }

}  // namespace

HubStorePage::HubStorePage(Dependencies dependencies, IHubPageHost& host)
    : _deps(std::move(dependencies)), _host(host) {}

StoreScreen* HubStorePage::screen() const { return _storeScreen.Get(); }

// Builds the page, shows it and then runs its tutorial step, if there is one. When the screen
// cannot be created the exception is logged and _storeScreen stays null, which makes ProcessInput
// ignore presses.
Task<> HubStorePage::Enter(ActiveScreen prevScreen, CancellationToken token) {
    auto hub = _host.HubLifetime();
    if (!_deps.gameScreenSystem || !_deps.storeSystem) co_return;
    StoreScreen* created = nullptr;
    try {
        created = _deps.gameScreenSystem->CreateScreen<StoreScreen>();
    } catch (const platform::Exception& error) {
        GameLogger::LogException(error);
    }
    const ObjectRef<StoreScreen> screen = created;
    // Stored before the set-up below, because the crate, timer and daily case helpers find the
    // screen through this field and return early without it.
    _storeScreen = screen;
    _storePageToken = token;
    if (!screen.Get()) co_return;
    _host.ActivateVisuals(MainScreenTo::ToStore);
    ReportStoreEvent("store open", {});
    InitializeShopPurchaseButtons();
    // The callback keeps a reference instead of the raw pointer, so a call after the screen has
    // gone yields a pack of value 0 and cost 0 rather than reading a destroyed screen.
    _deps.storeSystem->UpdateCoinPurchaseButtonsVisuals([screen](int32_t index) {
        const StoreScreen* store = screen.Get();
        return store ? store->GetGemPackAllowanceValue(index) : std::pair<int64_t, int32_t>{0, 0};
    });
    _deps.storeSystem->CheckAndResetCrateAdsIfNeeded();
    UpdateCrateUI();
    // The store system keeps these callbacks, so they hold the hub weakly: a strong hold would
    // keep it alive for as long as they are stored. Once the hub is gone they answer with a
    // finished task; otherwise the polling coroutine takes its own hold.
    std::weak_ptr<void> weak = hub;
    _deps.storeSystem->StartAdResetPolling(
        [weak, this](CancellationToken pollToken) {
            auto alive = weak.lock();
            return alive ? PollAdResetTimer(std::move(pollToken)) : Task<>::Completed();
        },
        [weak, this](CancellationToken timerToken) {
            auto alive = weak.lock();
            return alive ? UpdateShopRefreshTimer(std::move(timerToken)) : Task<>::Completed();
        },
        token);
    // The renewal runs before the daily cases are filled, so that InitializeDailyCases reads the
    // opened and acquired flags as they stand after a reset and not those of the day before.
    _deps.storeSystem->CheckAndResetDailyShopIfNeeded();
    // The countdown's first line came before the renewal: it would read zero for a minute.
    UpdateRefreshTimerDisplay();
    InitializeDailyCases(token);

    // Coming back from Evolve skips the show animation, just as PrepareForOutroAnimation skips the
    // hide animation on the way there. Only the special slot's idle animation has to be started.
    if (prevScreen == ActiveScreen::Evolve) {
        if (DailyCaseComponent* special = screen->GetDailyCase(0)) special->PlayOpenedIdleAnimation(token);
    } else {
        co_await ShowStoreAndHideVan(screen, token);
        // The page may have been taken down during the show animation, and a tutorial must not
        // start without its screen.
        if (!_storeScreen.Get()) co_return;
    }

    if (!_host.metagameTutorialSystem()) co_return;
    IMetagameTutorialSystem::PageTutorial step = _host.metagameTutorialSystem()->FetchCurrentStoreTutorial();
    StoreScreen* store = _storeScreen.Get();
    if (!step.hasTutorial || !store) co_return;
    // Scrolling stays off: the step after the silver crate's purchase switches it on again.
    Task<> scroll = store->PlayStoreScreenTutorialScroll(token);
    // The scroll task is handed over and not awaited here. The tutorial system needs it and the
    // key button before the step's sequence starts.
    _host.metagameTutorialSystem()->InjectStoreDependencies(std::move(scroll), store->GetSilvercrateKeyButton());
    store->HandleScrolling(false);
    if (step.sequence) co_await step.sequence(token);
}

// The van's outline is switched off beside the show animation, at a delay the store screen
// supplies. It is not awaited, so callers wait for the store's animation alone.
Task<> HubStorePage::ShowStoreAndHideVan(ObjectRef<StoreScreen> screenToShow, CancellationToken token) {
    auto hub = _host.HubLifetime();
    TaskExtensions::ForgetQuietly(HideVanOutline(screenToShow, token), ForgetContexts::GameStateStore1);
    if (StoreScreen* store = screenToShow.Get()) co_await store->ShowStore(token);
}

Task<> HubStorePage::HideStoreAndShowVan(ObjectRef<StoreScreen> screenToHide, CancellationToken token) {
    auto hub = _host.HubLifetime();
    TaskExtensions::ForgetQuietly(ShowVanOutline(screenToHide, token), ForgetContexts::GameStateStore2);
    StoreScreen* store = screenToHide.Get();
    if (!store) co_return;
    co_await store->HideStore(token);
    // Disposed only after the hide animation has ended, and only if nothing else has removed the
    // screen in the meantime.
    if (screenToHide.Get() && _deps.gameScreenSystem)
        _deps.gameScreenSystem->DisposeScreen(ObjectRef<MenuScreen>(screenToHide));
}

Task<> HubStorePage::ShowVanOutline(ObjectRef<StoreScreen> storeScreen, CancellationToken token) {
    auto hub = _host.HubLifetime();
    StoreScreen* store = storeScreen.Get();
    if (!store) co_return;
    // The store screen is read only before the wait. Afterwards just the van screen is touched, so
    // HideStoreAndShowVan may dispose of the store while this is still pending.
    co_await platform::Delay(store->GetDelayUntilVanOutlineAppears(), token);
    if (VanScreen* van = _host.vanScreen()) van->SetOutlineActiveState(true);
}

Task<> HubStorePage::HideVanOutline(ObjectRef<StoreScreen> storeScreen, CancellationToken token) {
    auto hub = _host.HubLifetime();
    StoreScreen* store = storeScreen.Get();
    if (!store) co_return;
    co_await platform::Delay(store->GetDelayUntilVanOutlineDisappears(), token);
    if (VanScreen* van = _host.vanScreen()) van->SetOutlineActiveState(false);
}

// Takes the page down for the next screen. For Evolve the screen is disposed of at once; for other
// screens the van is shown first, so that it already stands there while the store's hide animation
// plays.
Task<> HubStorePage::PrepareForOutroAnimation(ActiveScreen nextScreen, CancellationToken token) {
    auto hub = _host.HubLifetime();
    const ObjectRef<StoreScreen> remembered = _storeScreen;
    if (!remembered.Get()) co_return;
    if (nextScreen == ActiveScreen::Evolve) {
        if (_deps.gameScreenSystem) _deps.gameScreenSystem->DisposeScreen(ObjectRef<MenuScreen>(remembered));
    } else {
        if (VanScreen* van = _host.vanScreen()) {
            van->Show();
            van->SetOutlineActiveState(true);
        }
        co_await HideStoreAndShowVan(remembered, token);
    }
    // Cleared only if it still refers to the screen hidden here. If Enter stored a new screen
    // during the wait, clearing the field would cut the new page off from its own screen.
    if (_storeScreen == remembered) _storeScreen = nullptr;
}

// Fixed names are compared whole, while daily case names carry an index and are recognised by
// their base. The buy base is tested first, so a name containing both goes to the purchase. The
// result is true only when a silver key press went on to a tutorial step; unknown names and all
// other flows give false.
Task<bool> HubStorePage::ProcessInput(std::string inputButtonName, CancellationToken token) {
    auto hub = _host.HubLifetime();
    if (!_deps.storeSystem || !_storeScreen.Get()) co_return false;
    if (inputButtonName == "GOLD_ONE") co_await ProcessCoinsPurchase(0, token);
    else if (inputButtonName == "GOLD_TWO") co_await ProcessCoinsPurchase(1, token);
    else if (inputButtonName == "GOLD_THREE") co_await ProcessCoinsPurchase(2, token);
    else if (inputButtonName == "SilverCrateAdButton") co_await ProcessCrateOpeningWithAd(false, token);
    else if (inputButtonName == "GoldenCrateAdButton") co_await ProcessCrateOpeningWithAd(true, token);
    else if (inputButtonName == "GoldenCrateKeyButton") co_await ProcessCrateOpeningWithKey(true, token);
    else if (inputButtonName == "SilverCrateKeyButton") co_return co_await ProcessSilverCrateKeyButton(token);
    else if (inputButtonName.find(Texts::DAILY_CASE_BUY_BUTTON_NAME_BASE) != std::string::npos) co_await BuyDailyCase(inputButtonName, token);
    else if (inputButtonName.find(Texts::DAILY_CASE_BUTTON_NAME_BASE) != std::string::npos) OpenDailyCase(inputButtonName);
    co_return false;
}

Task<bool> HubStorePage::ProcessSilverCrateKeyButton(CancellationToken token) {
    auto hub = _host.HubLifetime();
    co_await ProcessCrateOpeningWithKey(false, token);
    if (!_host.metagameTutorialSystem()) co_return false;
    // Asked for after the crate flow, so the step is the one current once the opening is over.
    // Without a step the press ends here like that of any other crate.
    IMetagameTutorialSystem::PageTutorial step = _host.metagameTutorialSystem()->FetchCurrentStoreTutorial();
    if (!step.hasTutorial) co_return false;
    co_await _host.UnlockFeature(SelectedBottomHudComponent::Character, token);
    if (StoreScreen* store = _storeScreen.Get()) store->HandleScrolling(false);
    if (step.sequence) co_await step.sequence(token);
    // The screen is looked up again because the sequence may have outlasted it.
    if (StoreScreen* store = _storeScreen.Get()) store->HandleScrolling(true);
    co_return true;
}

void HubStorePage::OpenDailyCase(const std::string& inputButtonName) {
    const auto [parsed, caseIndex] = IntExtension::TryParseAfterPrefix(inputButtonName, Texts::DAILY_CASE_BUTTON_NAME_BASE);
    // Index 0 is the special slot, which has no opening of its own: it is claimed through the buy
    // button.
    if (!parsed || caseIndex == 0) return;
    StoreScreen* store = _storeScreen.Get();
    DailyCaseComponent* component = store ? store->GetDailyCase(caseIndex) : nullptr;
    // Either sign of an earlier opening is enough to refuse, the component's own state or the
    // saved flag, so a second press neither replays the opening nor reports it again.
    if (!component || component->IsOpen() || _deps.playerStateSystem->IsDailyCaseOpen(caseIndex)) return;
    std::shared_ptr<IResourceGroup> group = _deps.storeSystem->BuildDailyCaseResourceGroup(caseIndex);
    if (!group) return;
    PlayStoreSound(AudioNames::DAILY_CASE);
    ReportDailyCaseOpened(caseIndex);
    TaskExtensions::ForgetQuietly(PrepareDailyCaseToOpen(component, group, _storePageToken),
                                  ForgetContexts::GameStateStore3);
    // Saved without waiting for the animation. If the page is left halfway, the next
    // InitializeDailyCases finds the case open but not acquired, enables its buy button and plays
    // the opening again.
    _deps.playerStateSystem->SetDailyCaseOpen(caseIndex, true);
}

Task<> HubStorePage::BuyDailyCase(std::string inputButtonName, CancellationToken token) {
    auto hub = _host.HubLifetime();
    const auto [parsed, caseIndex] = IntExtension::TryParseAfterPrefix(inputButtonName, Texts::DAILY_CASE_BUY_BUTTON_NAME_BASE);
    if (!parsed) co_return;
    // Cases from 1 up are refused once their acquired flag is set. The special slot can be claimed
    // several times a period, so it passes here and is limited by its count of used charges
    // instead.
    if (caseIndex >= 1 && _deps.playerStateSystem->IsDailyCaseAcquired(caseIndex)) co_return;
    PlayStoreSound(AudioNames::DAILY_CASE_AQUIRE);
    if (caseIndex != 0) co_await GiveDailySlotReward(caseIndex, true, token);
    else co_await ProcessSpecialSlotReward(token);
}

// The grant is made while the arguments are evaluated, so it is complete before the presentation's
// first wait. ProcessSpecialSlotReward calls the two halves separately because it has to save a
// charge between them.
Task<> HubStorePage::GiveDailySlotReward(int32_t caseIndex, bool hasCost, CancellationToken token) {
    return PresentDailySlotReward(caseIndex, hasCost, _deps.storeSystem->ProcessDailyCaseReward(caseIndex, hasCost),
                                  std::move(token));
}

Task<> HubStorePage::PresentDailySlotReward(int32_t caseIndex, bool hasCost, IStoreSystem::Grant grant, CancellationToken token) {
    auto hub = _host.HubLifetime();
    auto [group, handles] = std::move(grant);
    StoreScreen* store = _storeScreen.Get();
    DailyCaseComponent* component = store ? store->GetDailyCase(caseIndex) : nullptr;
    // No group means that nothing was granted. Only a paid case says so, with a text and a haptic;
    // a special slot claim ends silently.
    if (!group) {
        if (caseIndex > 0 && hasCost && component) {
            GiveHaptic(Haptic::ActionDenied);
            PlayStoreFeedback(StoreFeedback::NotEnoughGems, GetFlytextPositionForDailyCases(caseIndex),
                              ForgetContexts::GameStateStore9);
        }
        co_return;
    }
    GiveHaptic(Haptic::RewardClaimed);
    // The case plays its acquired animation to the end before the reward is presented. The special
    // slot has no such state and goes straight to the reward.
    if (caseIndex > 0 && component) co_await component->PlayCaseAcquiredAnimation(token);
    co_await PresentStoreRewards(std::move(group), std::move(handles), token);
    // The reward may have changed the wallets behind the key counters, so they are read again once
    // it has been shown.
    UpdateCrateUI();
}

// Takes no hold on the hub itself. The callers hold it and await the returned task, so the hub
// stays for as long as the borrowed screens and locators are in use.
Task<> HubStorePage::PresentStoreRewards(std::shared_ptr<IResourceGroup> group, CompleteHandleMap handles, CancellationToken token) {
    return _deps.storeSystem->PresentRewards(
        Borrowed<IHudScreen>(_host.hudScreen()), Borrowed<IHudScreen>(_host.bottomHudScreen()), false,
        Borrowed<IResourceHudScreen>(_host.resourceHudScreen()), std::move(group),
        Borrowed(_host.resourceLocatorsController()), std::move(handles), nullptr, nullptr, std::move(token));
}

void HubStorePage::InitializeDailyCases(CancellationToken token) {
    InitializeSpecialSlot(token);
    StoreScreen* store = _storeScreen.Get();
    if (!store) return;
    // Starts at 1 because slot 0 has its own set-up, with charges and a timer in place of a price
    // and an opened flag.
    for (int32_t caseIndex = 1; caseIndex < store->GetDailyCaseCount(); ++caseIndex) {
        DailyCaseComponent* component = store->GetDailyCase(caseIndex);
        if (!component) continue;
        const auto [amount, isCoins] = _deps.storeSystem->GetDailyCaseCostInfo(caseIndex);
        // Set before the group is built, so a case whose reward cannot be built still shows its
        // price; the rest of its state is then left as it was.
        component->UpdatePrice(isCoins, amount);
        std::shared_ptr<IResourceGroup> group = _deps.storeSystem->BuildDailyCaseResourceGroup(caseIndex);
        if (!group) continue;
        // Tested before the opened flag because a bought case can carry both. In the other order
        // it would be offered for sale again. An acquired case jumps to the end of its animation,
        // with its reward visible.
        if (_deps.playerStateSystem->IsDailyCaseAcquired(caseIndex)) {
            component->SetAcquiredState(true);
            component->FastForwardCaseAcquiredAnimation();
            if (platform::Transform* spawn = component->GetResourceSpawnPoint()) spawn->gameObject()->SetActive(true);
            ShowDailyCaseReward(component, group);
            UpdateDailyCaseTitle(component, group);
        } else if (_deps.playerStateSystem->IsDailyCaseOpen(caseIndex)) {
            component->EnableBuyButton();
            // An opened but unsold case replays its opening on each entry. The buy button is
            // already enabled above, so the player need not wait for the animation.
            TaskExtensions::ForgetQuietly(PrepareDailyCaseToOpen(component, group, token), ForgetContexts::GameStateStore4);
        } else {
            component->ResetToClosedState();
        }
    }
}

// Has the present handler place the reward's views under the case's spawn point. Callers switch
// that point on beforehand and decide afterwards whether it stays on.
void HubStorePage::ShowDailyCaseReward(DailyCaseComponent* component, const std::shared_ptr<IResourceGroup>& group) {
    if (!_deps.resourcePresentHandler || !component) return;
    ResourcePresentRequest request;
    request.resourceGroup = group;
    request.parent = component->_resourceSpawnPoint;
    request.resourceViewStyle = ResourceStyle::DailyCaseScreen;
    request.resourcePresentationType = ResourcePresentationType::TwoD;
    request.shouldEnableText = true;
    request.withPrefix = false;
    ResourcePresentResponse response = _deps.resourcePresentHandler->Invoke(request);
    // Only the first view is made visible here; an empty response or a null first entry leaves the
    // case without that step.
    if (!response.resourceViewObjects.empty() && response.resourceViewObjects.front())
        response.resourceViewObjects.front()->ToggleContentVisibility(true);
}

void HubStorePage::InitializeSpecialSlot(CancellationToken token) {
    StoreScreen* store = _storeScreen.Get();
    if (DailyCaseComponent* special = store ? store->GetDailyCase(0) : nullptr) {
        std::shared_ptr<IResourceGroup> group = _deps.storeSystem->BuildDailyCaseResourceGroup(0);
        if (!group) return;
        platform::Transform* spawn = special->GetResourceSpawnPoint();
        if (spawn) spawn->gameObject()->SetActive(true);
        ShowDailyCaseReward(special, group);
        // The reward is already in place but hidden, as the slot starts out unclaimed or waiting.
        if (spawn) spawn->gameObject()->SetActive(false);
        UpdateDailyCaseTitle(special, group);
        // The saved charges and timer start are passed on, so the slot resumes where an earlier
        // visit left it and a running cooldown does not begin anew.
        const auto [charges, timerStart] = _deps.storeSystem->GetSpecialSlotState();
        // The component keeps the callback until its timer ends, so the hub is held weakly here
        // too and a late call does nothing.
        std::weak_ptr<void> weak = _host.HubLifetime();
        special->SetAsSpecialSlot(
            charges, timerStart,
            [weak, this] {
                if (auto alive = weak.lock()) OnSpecialSlotTimerCompleted();
            },
            token);
    }
    UpdateDailyCase1ExclaimerState();
}

// Takes a reference to the case because its callers do not await the task: the screen may be
// disposed of while the animation plays, and the button is then left alone.
Task<> HubStorePage::PrepareDailyCaseToOpen(ObjectRef<DailyCaseComponent> dailyCaseComponent,
                                                  std::shared_ptr<IResourceGroup> rewardGroup, CancellationToken token) {
    auto hub = _host.HubLifetime();
    DailyCaseComponent* component = dailyCaseComponent.Get();
    if (!component) co_return;
    platform::Transform* spawn = component->GetResourceSpawnPoint();
    if (spawn) spawn->gameObject()->SetActive(true);
    ShowDailyCaseReward(component, rewardGroup);
    // Switched off again before the animation starts, so the views exist by then without having
    // been seen in the closed case.
    if (spawn) spawn->gameObject()->SetActive(false);
    UpdateDailyCaseTitle(component, rewardGroup);
    co_await component->PlayCaseOpenAnimationChain(token);
    // The opened case is offered for sale once its opening has played.
    if (DailyCaseComponent* opened = dailyCaseComponent.Get()) opened->EnableBuyButton();
}

void HubStorePage::UpdateDailyCaseTitle(DailyCaseComponent* dailyCaseComponent, const std::shared_ptr<IResourceGroup>& rewardGroup) {
    if (!dailyCaseComponent) return;
    std::string title = _deps.storeSystem->GetDailyCaseTitle(rewardGroup);
    // An empty title leaves the text the case already shows.
    if (!title.empty()) dailyCaseComponent->UpdateTitle(std::move(title));
}

// The number of used charges selects the claim: 0 is free, 1 needs an ad, 2 needs an ad and the
// end of the cooldown, and any other value gives nothing.
Task<> HubStorePage::ProcessSpecialSlotReward(CancellationToken token) {
    auto hub = _host.HubLifetime();
    switch (_deps.playerStateSystem->GetDailyCaseSpecialSlotChargesUsed()) {
        case 0: {
            IStoreSystem::Grant grant = _deps.storeSystem->ProcessDailyCaseReward(0, false);
            // Counted as claimed before the reward is shown: an app killed during the show must
            // not find the free claim still open.
            _deps.playerStateSystem->SetDailyCaseSpecialSlotChargesUsed(1);
            co_await PresentDailySlotReward(0, false, std::move(grant), token);
            if (DailyCaseComponent* special = SpecialSlot()) special->IncrementSpecialSlotCharges(_storePageToken);
            UpdateDailyCase1ExclaimerState();
            ReportStoreEvent("special_slot_free_reward_claimed", {});
            co_return;
        }
        case 1: co_await ProcessSpecialSlotWithAd(0, token); co_return;
        case 2: {
            const int64_t ticks = _deps.playerStateSystem->GetDailyCaseSpecialSlotTimerStart();
            // A tick count below 1 means that no start was saved. The earliest possible date then
            // makes the elapsed time enormous, so the ad claim is open at once.
            const platform::DateTime start = ticks < 1 ? platform::DateTime::MinValue : platform::DateTime(ticks, platform::DateTimeKind::Utc);
            // With a start at 12:00:00, a press at 12:04:59 has 299 seconds behind it and is
            // ignored without feedback; at 12:05:00 the 300 seconds are reached and the ad is
            // requested.
            if ((platform::DateTime::UtcNow() - start).TotalSeconds() >= kSpecialSlotCooldownSeconds) co_await ProcessSpecialSlotWithAd(0, token);
            co_return;
        }
        default: co_return;
    }
}

Task<> HubStorePage::ProcessSpecialSlotWithAd(int32_t caseIndex, CancellationToken token) {
    auto hub = _host.HubLifetime();
    // The reward is given only after the store system reports success. Otherwise the player sees
    // the ad text and the count is not looked at.
    if (!co_await _deps.storeSystem->ProcessSpecialSlotWithAd(token)) {
        PlayStoreFeedback(StoreFeedback::AdNotAvailable, kSpecialSlotAdY, ForgetContexts::GameStateStore5);
        GiveHaptic(Haptic::ActionDenied);
        co_return;
    }
    co_await GiveDailySlotReward(caseIndex, false, token);
    // Read after the ad and the grant, so it is the count including this claim. At 2 another claim
    // remains and the cooldown starts; at 3 the slot only advances its display, with no further
    // timer.
    const int32_t charges = _deps.playerStateSystem->GetDailyCaseSpecialSlotChargesUsed();
    DailyCaseComponent* special = SpecialSlot();
    if (charges == 2) {
        if (special) {
            special->IncrementSpecialSlotCharges(_storePageToken);
            special->StartCooldownTimer(_storePageToken);
        }
        UpdateDailyCase1ExclaimerState();
    } else if (charges == 3) {
        if (special) special->IncrementSpecialSlotCharges(_storePageToken);
        UpdateDailyCase1ExclaimerState();
    }
}

void HubStorePage::OnSpecialSlotTimerCompleted() {
    // The count is checked again because it may have changed while the timer ran. Only at 2 is a
    // claim waiting for this moment, and only then is the ad button enabled.
    if (_deps.playerStateSystem->GetDailyCaseSpecialSlotChargesUsed() == 2) {
        if (!_storeScreen.Get()) return;
        if (DailyCaseComponent* special = SpecialSlot()) special->EnableAdButton();
    }
    UpdateDailyCase1ExclaimerState();
}

// Refreshes the marker on the store page and the one on the bottom bar together, so both follow
// the same state. Without a store screen neither is touched.
void HubStorePage::UpdateDailyCase1ExclaimerState() {
    StoreScreen* store = _storeScreen.Get();
    if (!store || !_deps.storeSystem) return;
    store->SetDailyCase1ExclaimerActive(_deps.storeSystem->ShouldShowDailyCase1Exclaimer());
    if (BottomHudScreen* bar = _host.bottomHudScreen())
        bar->SetStoreButtonExclaimerActive(_deps.storeSystem->ShouldShowStoreButtonExclaimer());
}

// Looked up for each use instead of being kept, since claims wait for ads and animations during
// which the screen can go.
DailyCaseComponent* HubStorePage::SpecialSlot() const {
    StoreScreen* store = _storeScreen.Get();
    return store ? store->GetDailyCase(0) : nullptr;
}

int32_t HubStorePage::GetFlytextPositionForDailyCases(int32_t caseIndex) {
    // Cases 1 and 2 put the text at 200, cases from 3 up at 140. The special slot's ad refusal
    // uses its own constant.
    return caseIndex <= 2 ? kUpperDailyCasesY : kLowerDailyCasesY;
}

void HubStorePage::UpdateCrateUI() {
    StoreScreen* store = _storeScreen.Get();
    if (!store) return;
    auto total = [this](ResourceType type) -> int64_t {
        auto wallet = _deps.playerInventorySystem ? _deps.playerInventorySystem->GetWallet(type, "") : nullptr;
        // An absent inventory system or wallet counts as zero keys, so the counters always receive
        // a number.
        return wallet ? wallet->GetTotalAmount() : 0;
    };
    store->SetSilverKeyCount(total(ResourceType::SilverKeycard));
    store->SetGoldenKeyCount(total(ResourceType::GoldenKeycard));
    if (_deps.localizedStringHandler) {
        const std::string format =
            _deps.localizedStringHandler->Invoke(LocalizedStringRequest{"STORE_SILVER.CRATE_OPEN"}).localizedText;
        store->SetSilverCrateAmountText(LocXFormatter::Format("STORE_SILVER.CRATE_OPEN", format, store->GetSilverCrateOpenAmount()));
    }
    // Without loaded global data the record keeps its default values, and the ad limits below come
    // from those.
    GameGlobalData global;
    if (_deps.globalData && _deps.globalData->GetDataCollectionLength() > 0) global = _deps.globalData->GetData(0);
    // An ad button stays on while fewer ads were watched than the day allows: with a limit of 3 it
    // is on after 2 and off after 3. Each crate type has its own count and limit.
    store->SetAdButtons(_deps.playerStateSystem->GetCrateAdsWatched(false) < global.silverCrateAdsPerDay,
                        _deps.playerStateSystem->GetCrateAdsWatched(true) < global.goldenCrateAdsPerDay);
}

void HubStorePage::InitializeShopPurchaseButtons() {
    StoreScreen* store = _storeScreen.Get();
    if (!store) return;
    const std::vector<ShopPurchaseButtonComponent*> buttons = store->GetCoinPurchaseButtons();
    _deps.storeSystem->InitializeShopPurchaseButtons(buttons);
}

Task<> HubStorePage::ProcessCoinsPurchase(int32_t coinsPackIndex, CancellationToken token) {
    auto hub = _host.HubLifetime();
    StoreScreen* store = _storeScreen.Get();
    if (!store) co_return;
    // The pack index counts from 0, so GOLD_ONE reads pack 0. The pair holds the value first and
    // the gem cost second, whereas the transaction below takes the cost first.
    const auto [value, gemCost] = store->GetGemPackAllowanceValue(coinsPackIndex);
    auto [success, group, handles] = _deps.storeSystem->TryProcessCoinsTransaction(gemCost, value);
    if (!success) {
        PlayStoreFeedback(StoreFeedback::NotEnoughGems, kCoinPackNotEnoughGemsY, ForgetContexts::GameStateStore8);
        GiveHaptic(Haptic::ActionDenied);
        co_return;
    }
    GiveHaptic(Haptic::ButtonTap);
    co_await PresentStoreRewards(std::move(group), std::move(handles), token);
}

// Builds the crate's contents before any payment, whichever way the crate is paid for. The text
// depends on the crate's type, the CharacterScreen tutorial step and the number of golden crates
// opened so far. Callers must stop on null; the haptic has already been given.
std::shared_ptr<IResourceGroup> HubStorePage::PrepareCrateReward(bool isGoldenCrate) {
    GameGlobalData global;
    if (_deps.globalData && _deps.globalData->GetDataCollectionLength() > 0) global = _deps.globalData->GetData(0);
    const std::string text =
        GameStateCrate::RewardText(global, isGoldenCrate, _host.IsTutorialStepCompleted(TutorialType::CharacterScreen),
                                   _deps.playerStateSystem->GetGoldenCrateOpenCount());
    auto reward =
        _deps.storeSystem->PrepareResources(text, isGoldenCrate ? "golden crate reward" : "silver crate reward");
    // A crate whose reward cannot be built is not sold: nothing is charged.
    if (!reward) GiveHaptic(Haptic::ActionDenied);
    return reward;
}

Task<> HubStorePage::ProcessCrateOpeningWithAd(bool isGoldenCrate, CancellationToken token) {
    auto hub = _host.HubLifetime();
    // Built before the ad is requested, so the player does not watch one for a crate that cannot
    // be opened.
    auto reward = PrepareCrateReward(isGoldenCrate);
    if (!reward) co_return;
    if (co_await _deps.storeSystem->TryProcessCrateOpeningWithAd(isGoldenCrate, token)) {
        co_await OpenCrate(isGoldenCrate, std::move(reward), token);
        co_return;
    }
    PlayStoreFeedback(StoreFeedback::AdNotAvailable, CrateY(isGoldenCrate), ForgetContexts::GameStateStore6);
    GiveHaptic(Haptic::ActionDenied);
}

Task<> HubStorePage::ProcessCrateOpeningWithKey(bool isGoldenCrate, CancellationToken token) {
    auto hub = _host.HubLifetime();
    // Before this step the tutorial's crate opens offline.
    if (_host.IsTutorialStepCompleted(TutorialType::CharacterEquipStepOne) && co_await TryShowOfflineFlytextForCrates(isGoldenCrate, token))
        co_return;
    auto reward = PrepareCrateReward(isGoldenCrate);
    if (!reward) co_return;
    // A key is tried first. When that fails, a silver crate falls back to gems with the reward
    // already built, while a golden crate has no gem price and ends with the text about keys.
    if (_deps.storeSystem->TryProcessCrateOpeningWithKey(isGoldenCrate)) {
        co_await OpenCrate(isGoldenCrate, std::move(reward), token);
        co_return;
    }
    if (!isGoldenCrate) {
        co_await ProcessCrateOpeningWithGems(std::move(reward), token);
        co_return;
    }
    PlayStoreFeedback(StoreFeedback::NotEnoughKeys, kGoldenCrateY, ForgetContexts::GameStateStore7);
    GiveHaptic(Haptic::ActionDenied);
}

Task<> HubStorePage::ProcessCrateOpeningWithGems(std::shared_ptr<IResourceGroup> reward, CancellationToken token) {
    auto hub = _host.HubLifetime();
    // Checked here regardless of the tutorial step, unlike in the key flow: the exemption for the
    // tutorial covers a crate opened with a key, not one paid for with gems.
    if (co_await TryShowOfflineFlytextForCrates(false, token)) co_return;
    StoreScreen* store = _storeScreen.Get();
    if (!store) co_return;
    // The price is read from the store screen, which is why the purchase stops above when the
    // screen has gone.
    if (_deps.storeSystem->ProcessCrateOpeningWithGems(store->GetGemsCost())) {
        co_await OpenCrate(false, std::move(reward), token);
        co_return;
    }
    PlayStoreFeedback(StoreFeedback::NotEnoughGems, kSilverCrateY, ForgetContexts::GameStateStore7);
    GiveHaptic(Haptic::ActionDenied);
}

// Common end of the ad, key and gem flows, reached only after the payment went through. The
// counters are refreshed first, so that the spent key or used ad already shows when the crate
// state is pushed over the page.
Task<> HubStorePage::OpenCrate(bool isGoldenCrate, std::shared_ptr<IResourceGroup> reward, CancellationToken token) {
    auto hub = _host.HubLifetime();
    UpdateCrateUI();
    GiveHaptic(Haptic::RewardClaimed);
    _deps.storeSystem->TrackCrateOpened();
    if (_deps.gameManager) {
        GameStateCrateContext context;
        context.resourceHudScreen = Borrowed<IResourceHudScreen>(_host.resourceHudScreen());
        context.isGoldenCrate = isGoldenCrate;
        context.hudScreen = Borrowed<IHudScreen>(_host.hudScreen());
        context.bottomHudScreen = Borrowed<IHudScreen>(_host.bottomHudScreen());
        context.resourceLocatorsController = Borrowed(_host.resourceLocatorsController());
        context.isBuyCrateTutorialCompleted = _host.IsTutorialStepCompleted(TutorialType::CharacterScreen);
        context.reward = std::move(reward);
        co_await _deps.gameManager->EnqueuePushState<GameStateCrate>(std::move(context), token);
    }
    // Refreshed after the crate state's task has ended, since the opening may have changed what
    // the markers stand for.
    UpdateDailyCase1ExclaimerState();
}

Task<bool> HubStorePage::HasInternet() {
    std::shared_ptr<platform::IRemoteConfigService> service = _deps.remoteConfigService;
    // Without a remote config service the player counts as online, so purchases are not blocked.
    if (!service) return Task<bool>::FromResult(true);
    // The lambda owns a copy of the service pointer and does not capture this object, because it
    // runs on another thread and may finish after the page has gone.
    return platform::InternetCheck::OffMainThread([service] { return service->HasInternet(); });
}

// True means that the player is offline and has been told so; the caller must then stop. When
// online, nothing is shown.
Task<bool> HubStorePage::TryShowOfflineFlyText(int32_t newPos, CancellationToken token) {
    auto hub = _host.HubLifetime();
    if (co_await HasInternet()) co_return false;
    // The connection check takes no token, so a cancellation that arrived meanwhile is noticed
    // here, before any text or haptic.
    token.ThrowIfCancellationRequested();
    PlayStoreFeedback(StoreFeedback::Offline, newPos, ForgetContexts::GameStateStore6);
    GiveHaptic(Haptic::ActionDenied);
    co_return true;
}

Task<bool> HubStorePage::TryShowOfflineFlytextForCrates(bool isGoldenCrate, CancellationToken token) {
    return TryShowOfflineFlyText(CrateY(isGoldenCrate), std::move(token));
}

// Converts the pointer's position into the coordinates of the UI root. Where a handler, the root's
// rectangle or the camera is absent, the raw screen position is returned, so feedback still
// appears.
platform::Vector2 HubStorePage::GetUIClickPosition() {
    const platform::Vector2 pointer = platform::Input::pointerPosition();
    if (!_deps.uiRootHandler || !_deps.cameraRequestHandler) return pointer;
    auto root = _deps.uiRootHandler->Invoke(UIRootRequest{UIRootRequest::RootType::ScreenSpaceRoot}).rootTransform;
    auto camera = _deps.cameraRequestHandler->Invoke(UICameraRequest{}).camera;
    auto* rect = dynamic_cast<platform::RectTransform*>(root.Get());
    if (!rect || camera.IsNull()) return pointer;
    return UiRectExtension::TransformScreenPosToUIPos(*rect, pointer, *camera);
}

// Passes once a second until the ad limits are reset, then ends; Enter starts it again. Each pass
// also refreshes the markers, so a change that depends only on time shows within about a second.
Task<> HubStorePage::PollAdResetTimer(CancellationToken token) {
    auto hub = _host.HubLifetime();
    while (!token.IsCancellationRequested()) {
        if (_deps.storeSystem->CheckAndResetCrateAdsIfNeeded()) {
            GameLogger::LogInformation("[GameStateMetagame] Crate ad limits reset during polling");
            co_return;
        }
        UpdateDailyCase1ExclaimerState();
        co_await platform::Delay(kAdPollSeconds, token);
    }
}

Task<> HubStorePage::UpdateShopRefreshTimer(CancellationToken token) {
    auto hub = _host.HubLifetime();
    while (!token.IsCancellationRequested()) {
        // Shown before the wait, so the countdown does not stay blank for its first minute. A step
        // of a minute is enough for a display in hours and minutes.
        UpdateRefreshTimerDisplay();
        co_await platform::Delay(kShopTimerSeconds, token);
    }
}

void HubStorePage::UpdateRefreshTimerDisplay() {
    StoreScreen* store = _storeScreen.Get();
    if (!store || !_deps.timeSystem) return;
    const int64_t now = _deps.timeSystem->GetUtTimeNow().ToUnixMilliseconds();
    // A whole day left (the moment of a reset) would show as 00h 00m, its hours part dropping the day.
    const int64_t remaining = std::clamp<int64_t>(
        _deps.playerStateSystem->GetDailyCaseLastResetTime() + kDailyShopPeriodMs - now, 0, kDailyShopPeriodMs - 1);
    store->UpdateRefreshTimer(platform::TimeSpan::FromMilliseconds(static_cast<double>(remaining)));
}

// Starts the text and returns without waiting for it, so the refusal's haptic follows at once. The
// label is passed on with the forgotten task. Without a store screen nothing is played.
void HubStorePage::PlayStoreFeedback(StoreFeedback feedback, int32_t y, const char* label) {
    StoreScreen* store = _storeScreen.Get();
    if (!store) return;
    const platform::Vector2 position(GetUIClickPosition().x, static_cast<float>(y));
    Task<> played;
    switch (feedback) {
        case StoreFeedback::NotEnoughGems: played = store->PlayNotEnoughGemsFeedback(position, _storePageToken); break;
        case StoreFeedback::NotEnoughKeys: played = store->PlayNotEnoughKeysFeedback(position, _storePageToken); break;
        case StoreFeedback::AdNotAvailable: played = store->PlayAdNotAvailableFeedback(position, _storePageToken); break;
        case StoreFeedback::Offline: played = store->PlayOfflineFlytext(position, _storePageToken); break;
    }
    TaskExtensions::ForgetQuietly(std::move(played), label);
}

void HubStorePage::GiveHaptic(HapticFeedbackData::ActionsUsingHaptic action) {
    // Haptics, sounds and analytics are optional: with no handler the request is dropped, so the
    // purchase flows call these helpers without a check of their own.
    if (_deps.hapticFeedbackHandler)
        _deps.hapticFeedbackHandler->Invoke(HapticServiceActivateRequest{action, 0.0f, {}});
}

void HubStorePage::PlayStoreSound(const std::string& id) {
    if (_deps.soundHandler) _deps.soundHandler->Invoke(PlaySoundRequest{id, 0.0f, 0.0f, {}});
}

void HubStorePage::ReportStoreEvent(const std::string& eventName, AnyMap properties) {
    if (_deps.analyticsHandler)
        _deps.analyticsHandler->Invoke(GameAnalyticsRequest{eventName, std::move(properties), false});
}

void HubStorePage::ReportDailyCaseOpened(int32_t caseIndex) {
    const std::vector<SavedDailyCaseRewardData> saved = _deps.playerStateSystem->GetSavedDailyData();
    SavedDailyCaseRewardData record;
    // An index beyond the saved list reports a default record, so the event is sent even when no
    // reward data was saved for the case.
    if (caseIndex >= 0 && static_cast<size_t>(caseIndex) < saved.size()) record = saved[static_cast<size_t>(caseIndex)];
    ReportStoreEvent("daily_case_opened", DailyCaseRewardProperties(caseIndex, record));
}

}  // namespace quorvex

/*
 * Runs the extra-energy popup from opening to closing and grants the energy bought with gems or
 * earned with an ad. RunPopup subscribes to button clicks, creates the screen and loops: the
 * subscription stores a click in _lastClick, ProcessUserInput handles it, and a true result ends
 * the loop. A purchase first takes the gems or waits for the ad, then counts the use, closes the
 * popup through Cleanup and lets UpdateVisualEnergy grant and present the energy. _screen marks an
 * open popup: DisposeScreen empties it, and a later Cleanup then returns at once.
 */
#include "Hub/Energy/GameStateExtraEnergy.h"

#include <utility>

#include "platform/Exceptions.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/scene/RectTransform.h"
#include "platform/tasks/SuppressCancellationThrow.h"
#include "platform/tasks/Waits.h"

#include "Constants/AnalyticsSources.h"
#include "Constants/ForgetContexts.h"
#include "Constants/MagicNumbers.h"
#include "Contracts/IRewardViewSystem.h"
#include "Data/Presentation/RewardPresentationDataBase.h"
#include "Game/PlayerState/IPlayerInventorySystem.h"
#include "Game/ResourceConverterSystem/IResourceConverterSystem.h"
#include "Hub/Energy/ExtraEnergyScreen.h"
#include "Rewards/ResourceParser/IResourceParserSystem.h"
#include "UI/Busy/IBusySpinnerSystem.h"
#include "UI/Screens/IScreenSystem.h"
#include "Utils/Logging/GameLogger.h"
#include "Utils/Scene/UiRectExtension.h"
#include "Utils/TaskExtensions.h"
#include "Utils/TransactionDetailsHelper.h"

namespace quorvex {

using platform::CancellationToken;
using platform::Task;
using Haptic = HapticFeedbackData::ActionsUsingHaptic;

namespace {

constexpr const char* EnergyInSource = "energy in source";
constexpr const char* EnergyAddedTitleKey = "REWARDS.ENERGY_ADDED";

// Names the status for the log. The switch has no default, so compilers can warn about an
// unhandled enumerator; a value outside the enum falls through to "Unknown".
const char* StatusName(AdStatusCode status) {
    switch (status) {
        case AdStatusCode::Pending: return "Pending";
        case AdStatusCode::Success: return "Success";
        case AdStatusCode::Cancelled: return "Cancelled";
        case AdStatusCode::NoAds: return "NoAds";
        case AdStatusCode::UndefinedError: return "UndefinedError";
    }
    return "Unknown";
}

// The cast selects the one handler interface for this request type, since Invoke looked up on the
// ad system itself could be ambiguous between several handler bases. Resp can't be deduced, so
// callers name both types.
template <typename Req, typename Resp>
Resp Ask(IAdSystemRequests& ads, const Req& request) {
    return static_cast<platform::IRequestHandler<Req, Resp>&>(ads).Invoke(request);
}

}  // namespace

GameStateExtraEnergy::GameStateExtraEnergy(Dependencies dependencies) : _deps(std::move(dependencies)) {}

// A state dropped while its popup is up still takes the popup and the subscription with it.
GameStateExtraEnergy::~GameStateExtraEnergy() {
    _clickSubscription.Dispose();
    DisposeScreen();
}

ExtraEnergyScreen* GameStateExtraEnergy::screen() const { return _screen.Get(); }

// Returns record 0 by value, so the coroutines can keep their copy across waits.
ExtraEnergyPopUpData GameStateExtraEnergy::Settings() const { return _deps.extraEnergyData->GetData(0); }

Task<> GameStateExtraEnergy::OnRun(CancellationToken token) { return EndOnCancellation(RunPopup(token), token); }

Task<> GameStateExtraEnergy::RunPopup(CancellationToken token) {
    // The handler captures this, so the subscription must be disposed of before the state goes. A
    // newer click overwrites one not yet handled.
    if (_deps.buttonSubscriber)
        _clickSubscription = _deps.buttonSubscriber->Subscribe([this](const ButtonClickedMessage& message) { _lastClick = message; });
    const ExtraEnergyPopUpData data = Settings();
    // Wrapped in std::string because std::any would otherwise store a const char*, which a reader
    // asking for a string could not get out.
    Report("pop_up_extra_energy_opened", "source", std::string("top_hud"));

    ExtraEnergyScreen* created = nullptr;
    try {
        if (_deps.screenSystem) created = _deps.screenSystem->CreateScreen<ExtraEnergyScreen>();
    } catch (const platform::Exception& error) {
        GameLogger::LogException(error);
    }
    if (!created) {
        _clickSubscription.Dispose();
        co_return;
    }
    _screen = created;
    // Sent before the query on the next line, whose answer supplies the remaining uses for the
    // labels.
    TryUpdateAvailableUses(data);
    UpdateScreenText(_deps.canAddEnergy->Invoke(PlayerStateCanAddEnergyRequest{false, true}), data);

    try {
        co_await created->Show(token);
        while (!token.IsCancellationRequested()) {
            const bool cancelled =
                co_await platform::SuppressCancellationThrow(platform::WaitUntil([this] { return _lastClick.has_value(); }, token));
            // Leaving by break rather than by an exception leads to the Cleanup below, which skips
            // the animation for a cancelled token.
            if (cancelled) break;
            // Copied, because a click arriving while this one is processed overwrites _lastClick.
            const ButtonClickedMessage click = *_lastClick;
            const bool shouldClose = co_await ProcessUserInput(click.screenName, click.buttonName, token);
            // Cleared only after processing, so clicks made meanwhile, for example during an ad,
            // are dropped instead of being handled next.
            _lastClick.reset();
            if (shouldClose) break;
        }
    } catch (...) {
        // C++ allows no co_await in a catch block, so the popup goes at once here, without
        // Cleanup's closing animation.
        _clickSubscription.Dispose();
        DisposeScreen();
        throw;
    }
    co_await Cleanup(token);
}

void GameStateExtraEnergy::TryUpdateAvailableUses(const ExtraEnergyPopUpData& data) {
    _deps.setEnergyOptionUses->Invoke(PlayerStateSetEnergyOptionUsesRequest{data.FirstPanelAvailableUses, data.SecondPanelAvailableUses});
}

void GameStateExtraEnergy::UpdateScreenText(const PlayerStateCanAddEnergyResponse& response, const ExtraEnergyPopUpData& data) {
    ExtraEnergyScreen* popup = _screen.Get();
    if (!popup) return;
    popup->SetFirstPanelGemsRequiredText(data.FirstPanelFirstTierCost);
    popup->SetFirstPanelEnergyAmountText(data.FirstPanelReward);
    popup->SetSecondEnergyAmountText(data.SecondPanelReward);
    popup->SetFirstPanelAvailableOptions(response.firstOptionAvailableUses);
    popup->SetSecondPanelAvailableOptions(response.secondOptionAvailableUses);
}

Task<bool> GameStateExtraEnergy::ProcessUserInput(std::string, std::string buttonName, CancellationToken token) {
    if (buttonName == "CloseButton" || buttonName == "BackButton") {
        Report("pop_up_extra_energy_closed", "pop_up_extra_energy_closed", true);
        co_return true;
    }
    const ExtraEnergyPopUpData data = Settings();
    // Taken before any wait, while the pointer is still near the button, so that a feedback text
    // appears where the player pressed.
    const float x = GetUIClickPosition().x;
    if (buttonName == "BuyEnergyButton") co_return co_await BuyWithGems(data, x, token);
    if (buttonName == "WatchAdButton") co_return co_await WatchAd(data, x, token);
    co_return false;
}

// Feedback texts are played by calls built before they are forgotten: the screen may go first.
Task<bool> GameStateExtraEnergy::BuyWithGems(ExtraEnergyPopUpData data, float x, CancellationToken token) {
    ExtraEnergyScreen* popup = _screen.Get();
    // The checks run from full energy through remaining uses to gems. The gem check must stay last
    // because it also takes the payment; a refusal after it would cost the player gems for
    // nothing.
    if (IsEnergyFull()) {
        if (popup) TaskExtensions::Forget(popup->PlayMaxEnergyFlyText(x, token), ForgetContexts::GameStateExtraEnergy1);
        Deny();
        co_return false;
    }
    // The first flag is false for gems and true for ads. The second is true where only the answer
    // is wanted, and false in the later call that follows a successful payment or ad.
    if (!_deps.canAddEnergy->Invoke(PlayerStateCanAddEnergyRequest{false, true}).canPurchaseEnergy) {
        if (popup) TaskExtensions::Forget(popup->PlayCannotBuyFlyText(x, token), ForgetContexts::GameStateExtraEnergy2);
        Deny();
        co_return false;
    }
    if (!CanBuyEnergy(data.FirstPanelFirstTierCost)) {
        if (popup) TaskExtensions::Forget(popup->PlayNotEnoughGemsFlyText(x, token), ForgetContexts::GameStateExtraEnergy3);
        Deny();
        co_return false;
    }
    _deps.canAddEnergy->Invoke(PlayerStateCanAddEnergyRequest{false, false});
    if (_deps.questTracking)
        _deps.questTracking->Publish(QuestTrackingMessage{QuestTrackingMessage::QuestEventType::EnergyPurchased, 1, 0});
    // The popup closes before the reward is presented. The true result then ends RunPopup's loop,
    // whose own Cleanup finds no screen left.
    co_await Cleanup(token);
    co_await UpdateVisualEnergy(token, data.FirstPanelReward);
    co_return true;
}

Task<bool> GameStateExtraEnergy::WatchAd(ExtraEnergyPopUpData data, float x, CancellationToken token) {
    ExtraEnergyScreen* popup = _screen.Get();
    if (IsEnergyFull()) {
        if (popup) TaskExtensions::Forget(popup->PlayMaxEnergyFlyText(x, token), ForgetContexts::GameStateExtraEnergy4);
        Deny();
        co_return false;
    }
    if (!_deps.ads || !Ask<AdSystemGetAdLoadingStateRequest, AdSystemGetAdLoadingStateResponse>(*_deps.ads, {}).isAdLoaded) {
        Deny();
        if (popup) TaskExtensions::Forget(popup->PlayAdNotAvailableFlyText(x, token), ForgetContexts::GameStateExtraEnergy5);
        co_return false;
    }
    if (!_deps.canAddEnergy->Invoke(PlayerStateCanAddEnergyRequest{true, true}).canPurchaseEnergy) {
        if (popup) TaskExtensions::Forget(popup->PlayNotAvailableFlyText(x, token), ForgetContexts::GameStateExtraEnergy6);
        Deny();
        co_return false;
    }
    const float timeout = _deps.globalData ? _deps.globalData->GetData(0).noAdTimeoutSeconds : 0.0f;
    Task<AdResponse> shown = Ask<ShowRewardAdTaskRequest, ShowRewardAdTaskResponse>(*_deps.ads, ShowRewardAdTaskRequest(timeout, token, {})).ShowRewardAdTask;
    if (_deps.busySpinner) _deps.busySpinner->Show();
    AdResponse result;
    try {
        result = co_await shown;
    } catch (...) {
        // Needed on this path as well: a wait that throws, as on cancellation, would otherwise
        // leave the spinner up.
        if (_deps.busySpinner) _deps.busySpinner->Hide();
        throw;
    }
    if (_deps.busySpinner) _deps.busySpinner->Hide();
    if (result.statusCode != AdStatusCode::Success) {
        GameLogger::LogInformation(std::string("[GameStateExtraEnergy] Video Ad didn't complete: ") + StatusName(result.statusCode) + ", " +
                                   result.errorMessage);
        // An ad that ends with Cancelled or NoAds, for example, counts no use and grants nothing,
        // yet true still closes the popup.
        co_return true;
    }
    _deps.canAddEnergy->Invoke(PlayerStateCanAddEnergyRequest{true, false});
    if (_deps.questTracking)
        _deps.questTracking->Publish(QuestTrackingMessage{QuestTrackingMessage::QuestEventType::EnergyPurchased, 1, 0});
    co_await Cleanup(token);
    co_await UpdateVisualEnergy(token, data.SecondPanelReward);
    co_return true;
}

bool GameStateExtraEnergy::IsEnergyFull() const {
    // Exactly the maximum already counts as full. One unit below it still passes, whatever the
    // size of the reward.
    return _deps.inventory->GetWallet(ResourceType::Energy)->GetTotalAmount() >= MagicNumbers::ENERGY_RESOURCE_MAX;
}

// Spends the gems as well as checking them, so call it once per purchase and only when nothing
// else can refuse. A balance equal to the price is enough: with 10 gems and a price of 10, the
// test 10 < 10 fails and the transaction goes ahead.
bool GameStateExtraEnergy::CanBuyEnergy(int32_t gemsRequired) {
    std::shared_ptr<IPlayerWallet> gems = _deps.inventory->GetWallet(ResourceType::Gems);
    if (gems->GetTotalAmount() < gemsRequired) return false;
    auto handle = gems->BeginTransaction(TransactionDetailsHelper::Spend(gemsRequired, gemsRequired, AnalyticsSources::ENERGY_OUT_SOURCE));
    if (handle) handle->Complete();
    return true;
}

void GameStateExtraEnergy::Deny() {
    if (_deps.haptics) _deps.haptics->Invoke(HapticServiceActivateRequest{Haptic::ActionDenied, 0.0f, {}});
}

void GameStateExtraEnergy::Report(const std::string& eventName, const std::string& property, std::any value) {
    if (!_deps.analytics) return;
    AnyMap properties;
    properties[property] = std::move(value);
    _deps.analytics->Invoke(AnalyticsReportEventRequest{eventName, std::move(properties), false});
}

Task<> GameStateExtraEnergy::UpdateVisualEnergy(CancellationToken token, int32_t energyAmount) {
    // This method grants the energy as well as showing it: an amount of 5 becomes "energy:5", is
    // parsed and converted, and the resulting group is both dispensed and presented. Dispensing
    // comes before the first co_await, so a token cancelled while the popup was closing doesn't
    // stop the grant.
    std::shared_ptr<IResourceGroup> group = _deps.converter->ConvertAndSquash(_deps.parser->Parse("energy:" + std::to_string(energyAmount)));
    ResourceDispenseResponse dispensed = _deps.dispense->Invoke(ResourceDispenseRequest{group, true, EnergyInSource});
    auto presentation = std::make_shared<RewardPresentationDataBase>();
    presentation->resourceGroup = group;
    presentation->completeHandles = std::move(dispensed.completeHandles);
    presentation->resourcePresentationType = ResourcePresentationType::TwoD;
    // Without a localization handler the raw key serves as the title.
    presentation->titleText = _deps.localization ? _deps.localization->Invoke(LocalizedStringRequest(EnergyAddedTitleKey)).localizedText
                                                 : std::string(EnergyAddedTitleKey);
    presentation->resourceStyle = ResourceStyle::GenericScreen;
    presentation->isHudVisible = false;
    presentation->shouldHideResourceHud = false;
    const Context& hub = context();
    Task<> presented = _deps.rewardView->Present(presentation, hub.resourceLocatorsController, hub.resourceHudScreen, hub.hudScreen,
                                                 hub.bottomHudScreen, nullptr, nullptr, nullptr, false, token);
    co_await presented;
}

// The hide animation is skipped once the state is cancelled: the popup still goes.
Task<> GameStateExtraEnergy::Cleanup(CancellationToken token) {
    ExtraEnergyScreen* popup = _screen.Get();
    if (!popup) co_return;
    // Ends the subscription before the closing animation, so presses on the vanishing popup are
    // not recorded.
    _clickSubscription.Dispose();
    // Cancellation during the animation is swallowed so that DisposeScreen is still reached.
    if (!token.IsCancellationRequested()) co_await platform::SuppressCancellationThrow(popup->Hide(token));
    DisposeScreen();
}

void GameStateExtraEnergy::DisposeScreen() {
    ExtraEnergyScreen* popup = _screen.Get();
    // Cleared before the screen system is called, so a repeated call, such as the destructor's
    // after a finished run, finds nothing to dispose of.
    _screen = {};
    if (popup && _deps.screenSystem) _deps.screenSystem->DisposeScreen(platform::ObjectRef<MenuScreen>(popup));
}

platform::Vector2 GameStateExtraEnergy::GetUIClickPosition() {
    const platform::Vector2 pointer = platform::Input::pointerPosition();
    // Whenever the UI root or its camera can't be had, the raw pointer position is returned, so a
    // feedback text still plays, though perhaps not under the pointer.
    if (!_deps.uiRoot || !_deps.uiCamera) return pointer;
    auto root = _deps.uiRoot->Invoke(UIRootRequest{UIRootRequest::RootType::Camera}).rootTransform;
    auto camera = _deps.uiCamera->Invoke(UICameraRequest{}).camera;
    // The cast gives null both for a missing root and for one that is no RectTransform, so the
    // next test covers both.
    auto* rect = dynamic_cast<platform::RectTransform*>(root.Get());
    if (!rect || camera.IsNull()) return pointer;
    return UiRectExtension::TransformScreenPosToUIPos(*rect, pointer, *camera);
}

}  // namespace quorvex

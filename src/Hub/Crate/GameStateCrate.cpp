/*
 * Runs one crate opening, from choosing the reward to the gear leaving the popup. Open creates the
 * popup, settles the reward, grants it, and then hands over to ShowGear, or to PresentGenerically
 * when the reward holds no gear. The grant comes before the display, so a display that fails or is
 * cancelled does not undo it. Open also stores the popup in _baseCrateScreen, through which the
 * separately running LoadGearAsset delivers the picture. The popup can disappear during a wait, so
 * it is looked up again afterwards instead of keeping a raw pointer.
 */
#include "Hub/Crate/GameStateCrate.h"

#include <utility>
#include <vector>

#include "platform/Exceptions.h"
#include "platform/tasks/SuppressCancellationThrow.h"
#include "platform/tasks/Waits.h"
#include "platform/tasks/WhenAll.h"

#include "Constants/AudioNames.h"
#include "Constants/ForgetContexts.h"
#include "Constants/ScopeNames.h"
#include "Data/Presentation/RewardPresentationDataBase.h"
#include "Hub/Crate/GoldenCrateScreen.h"
#include "Hub/Crate/SilverCrateScreen.h"
#include "Rewards/GenericReward/RewardHelper.h"
#include "Utils/GearItemHelper.h"
#include "Utils/Logging/GameLogger.h"
#include "Utils/Scene/CanvasHelper.h"
#include "Utils/Scene/QuorvexInput.h"
#include "Utils/TaskExtensions.h"

namespace quorvex {

using platform::CancellationToken;
using platform::Task;

namespace {

// Handles of a deferred grant that no view completes: they finish when the opening ends, however
// it ends, so the counters catch up with the wallets.
struct CompleteOnExit {
    CompleteHandleMap handles;
    ~CompleteOnExit() {
        // Null handles are skipped, and a map emptied by std::exchange makes this a no-op. That is
        // how responsibility for completing the handles is passed on.
        for (auto& [key, handle] : handles)
            if (handle) handle->Complete();
    }
};

std::shared_ptr<GearResourceItem> FirstGearItem(const std::shared_ptr<IResourceGroup>& group) {
    if (!group) return nullptr;
    for (const auto& item : group->Items())
        if (auto gear = std::dynamic_pointer_cast<GearResourceItem>(item)) return gear;
    return nullptr;
}

// Waits from the next frame on for a touch or the back key.
Task<> NextTap(CancellationToken cancellationToken) {
    // The frame wait comes before the first check, so input already read in the current frame,
    // such as the tap that skipped the opening, is not read again here.
    do {
        co_await platform::NextFrame(platform::Phase::Update, cancellationToken);
    } while (!QuorvexInput::AnyTouchOrBackButton());
}

}  // namespace

Task<> GameStateCrate::OnRun(CancellationToken cancellationToken) { return EndOnCancellation(Open(cancellationToken), cancellationToken); }

// Returns null when the scope, its container or the screen system is missing, or when a platform
// exception is thrown, which is logged. A non-null popup means that screens was filled too, and
// Open relies on this when it disposes the popup.
BaseCrateScreen* GameStateCrate::CreatePopup(std::shared_ptr<IScreenSystem>& screens) {
    try {
        auto scope = _deps.fetchScope ? _deps.fetchScope->Invoke(FetchScopeRequest{ScopeNames::METAGAME_SCOPE}).scope
                                      : platform::ObjectRef<platform::ScopeComponent>();
        if (scope.IsNull() || !scope->container()) return nullptr;
        screens = scope->container()->TryResolve<IScreenSystem>();
        if (!screens) return nullptr;
        if (context().isGoldenCrate) return screens->CreateScreen<GoldenCrateScreen>();
        return screens->CreateScreen<SilverCrateScreen>();
    } catch (const platform::Exception& error) {
        GameLogger::LogException(error);
        return nullptr;
    }
}

std::string GameStateCrate::RewardText(const GameGlobalData& data, bool isGoldenCrate, bool isBuyCrateTutorialCompleted,
                                       int32_t goldenCrateOpenCount) {
    // Silver crates return here, so the golden count has no effect on them; only the tutorial flag
    // decides between the starter and the configured reward.
    if (!isGoldenCrate) return isBuyCrateTutorialCompleted ? data.silverCrateReward : STARTER_SILVER_REWARD;
    // Counts 0-9 take the configured reward and 10 the guarantee: every eleventh golden crate.
    return goldenCrateOpenCount == EPIC_GUARANTEE_COUNT ? EPIC_GUARANTEE_REWARD : data.goldenCrateReward;
}

// Has a side effect: each call for a golden crate advances the stored count, so it must run once
// per opening. The count is read before the increment, so an opening is judged by the number held
// when it began: a stored 10 gives the guarantee and its analytics event, a stored 3 the
// configured reward.
std::string GameStateCrate::ChooseReward() {
    const int32_t count = _deps.playerState->GetGoldenCrateOpenCount();
    const std::string reward =
        RewardText(_deps.globalData->GetData(0), context().isGoldenCrate, context().isBuyCrateTutorialCompleted, count);
    if (!context().isGoldenCrate) return reward;
    if (count == EPIC_GUARANTEE_COUNT) _deps.analytics->Invoke(GameAnalyticsRequest{"golden crate epic guaranteed", {}, false});
    _deps.playerState->IncrementGoldenCrateOpenCount();
    return reward;
}

Task<> GameStateCrate::Open(CancellationToken cancellationToken) {
    const bool isGolden = context().isGoldenCrate;
    std::shared_ptr<IScreenSystem> screens;
    BaseCrateScreen* popup = CreatePopup(screens);
    _baseCrateScreen = platform::ObjectRef<BaseCrateScreen>(popup);

    // The crate was paid for before this state began, so its reward is granted with or without a popup.
    const std::string text = ChooseReward();
    // A reward already in the context wins over the chosen text, which is then not parsed.
    std::shared_ptr<IResourceGroup> reward = context().reward;
    if (!reward) {
        try {
            reward = _deps.converter->ConvertAndSquash(_deps.parser->Parse(text));
        } catch (const platform::Exception& error) {
            GameLogger::LogError("[GameStateCrate] The " + context().ToString() + "'s reward \"" + text + "\" does not read: " +
                                 error.Message());
            // Text that cannot be parsed or converted leaves nothing to grant, so the popup is
            // removed and the opening ends.
            if (popup) screens->DisposeScreen(platform::ObjectRef<MenuScreen>(popup));
            co_return;
        }
    }
    const std::string source = isGolden ? "golden crate reward" : "silver crate reward";
    if (!popup) {
        GameLogger::LogError(std::string("[GameStateCrate] No popup for the ") + context().ToString() + "; its reward is granted unshown");
        // No view will follow, so the grant is not deferred: the flag is false here and true on
        // the path with a popup.
        _deps.dispense->Invoke(ResourceDispenseRequest{reward, false, source});
        co_return;
    }
    // Lives in this coroutine until it ends, so the handles complete after ShowGear has returned
    // or thrown, not when the gear appears.
    CompleteOnExit granted{_deps.dispense->Invoke(ResourceDispenseRequest{reward, true, source}).completeHandles};

    auto gear = FirstGearItem(reward);
    if (!gear) {
        screens->DisposeScreen(platform::ObjectRef<MenuScreen>(popup));
        // The exchange empties granted, so leaving Open does not complete handles that now belong
        // to the generic presentation.
        co_await PresentGenerically(reward, std::exchange(granted.handles, {}), cancellationToken);
        co_return;
    }
    co_await ShowGear(screens, popup, reward, gear, cancellationToken);
}

// The raw popup pointer is used only before the first wait. From then on the screen reference is
// asked again, and a popup that is gone ends the sequence early.
Task<> GameStateCrate::ShowGear(std::shared_ptr<IScreenSystem> screens, BaseCrateScreen* popup, std::shared_ptr<IResourceGroup> reward,
                                std::shared_ptr<GearResourceItem> gear, CancellationToken cancellationToken) {
    const bool isGolden = context().isGoldenCrate;
    const platform::ObjectRef<BaseCrateScreen> screen(popup);
    GearData gearData;
    try {
        // If the lookup throws, gearData keeps its default value and the opening continues with
        // it.
        gearData = _deps.gearData->GetData(gear->AssetId);
    } catch (const platform::KeyNotFoundException& error) {
        // Outside data named the gear: the crate shows it untitled rather than stopping the app.
        GameLogger::LogError("[GameStateCrate] The crate's gear " + gear->AssetId + " has no gear data: " + error.Message());
    }
    popup->UpdateVisuals(gear->Key(), GearItemHelper::GetTitleKeyForGear(gearData, gear->Key(), gear->ElementType));
    // Not awaited, so the opening starts at once and the picture is filled in whenever its load
    // finishes.
    TaskExtensions::ForgetQuietly(LoadGearAsset(gear, cancellationToken), ForgetContexts::GameStateCrate1);

    auto show = popup->ShowScreen(isGolden, cancellationToken);
    while (!show.IsCompleted()) {
        co_await platform::NextFrame(platform::Phase::Update, cancellationToken);
        // Checked again after the frame: if the timeline ended meanwhile, a tap in this frame does
        // not count as a skip.
        if (show.IsCompleted()) break;
        if (QuorvexInput::AnyTouchOrBackButton()) {
            StopCrateSound(isGolden);
            if (auto* live = screen.Get()) live->SkipAnimation();
            break;
        }
    }
    try {
        // A skipped opening is awaited as well, so the timeline has ended before the reward view
        // is built. A platform exception from it is dropped here, and the reward is still shown if
        // the popup lives.
        co_await std::move(show);
    } catch (const platform::Exception&) {
    }
    auto* live = screen.Get();
    if (!live) co_return;

    // Needed when the timeline ran to its end, since only a skip has hidden the crate's own item
    // by now. Otherwise it would show together with the reward view.
    live->DisableResourceItem();
    ResourcePresentRequest request;
    request.resourceGroup = reward;
    request.parent = live->GetResourceSpawnParent();
    request.resourceViewStyle = ResourceStyle::StoreCrateScreen;
    request.resourcePresentationType = ResourcePresentationType::TwoD;
    request.shouldEnableText = true;
    request.withPrefix = false;
    const auto views = _deps.present->Invoke(request).resourceViewObjects;
    // The gear's own view, wherever the presenter placed it among the reward's views.
    std::shared_ptr<IResourceView> gearView;
    for (const auto& view : views)
        if (view && view->GetResourceType() == ResourceType::Gear) {
            gearView = view;
            break;
        }
    if (gearView) {
        gearView->SetPresentationAnimation(live->GetPresentationAnimationConfig());
        gearView->ToggleContentVisibility(true);
        gearView->EnableParticle(false);
        // Looping keeps the view's timeline repeating, because the wait for the player's tap has
        // no time limit.
        if (auto* director = gearView->GetTimelineDirector().Get()) director->extrapolationMode = platform::DirectorWrapMode::Loop;
        TaskExtensions::ForgetQuietly(gearView->PlayHover(0, cancellationToken), ForgetContexts::GameStateCrate1);
    }

    co_await NextTap(cancellationToken);

    live = screen.Get();
    if (!live) co_return;
    RewardHelper::ScheduleRewardSounds(views, live, cancellationToken);
    if (_deps.haptic)
        _deps.haptic->Invoke(HapticServiceActivateRequest{HapticFeedbackData::ActionsUsingHaptic::ButtonTap, 0, cancellationToken});
    // Not awaited, so the popup closes while the gear's view plays its own exit below.
    TaskExtensions::ForgetQuietly(live->HideScreen(cancellationToken), ForgetContexts::GameStateCrate1);

    const auto& locators = context().resourceLocatorsController;
    if (gearView && locators) {
        if (auto* target = locators->GetCharacterButtonLocator()) {
            auto* root = _deps.uiRoot ? _deps.uiRoot->GetRootTransform() : nullptr;
            // The button's position is converted to the root canvas before it becomes the target.
            // Without locators or a button no target is set, and the exit below still plays.
            gearView->SetAnimationToPos(CanvasHelper::GetAdjustedPositionToCanvas(root, target->position(), *locators), false);
        }
    }
    if (gearView) {
        std::function<void()> landed;
        // The callback captures the bottom HUD by value, so it does not depend on the context
        // later. Without a bottom HUD it stays empty.
        if (auto bottomHud = context().bottomHudScreen) landed = [bottomHud] { bottomHud->GearGainAnimation(); };
        co_await gearView->HideAnimated(nullptr, 0, nullptr, std::move(landed), cancellationToken);
    }
    // Comes last because the gear's view was requested under the popup's spawn parent, so the
    // popup has to outlast the view's exit.
    screens->DisposeScreen(platform::ObjectRef<MenuScreen>(screen.Get()));
}

Task<> GameStateCrate::PresentGenerically(std::shared_ptr<IResourceGroup> reward, CompleteHandleMap handles,
                                          CancellationToken cancellationToken) {
    // Guards the handles until they are handed over: without a reward view system, or if an
    // exception comes first, they complete on leaving.
    CompleteOnExit unshown{handles};
    if (!_deps.rewardView) co_return;
    auto presentation = std::make_shared<RewardPresentationDataBase>();
    if (_deps.localization) presentation->titleText = _deps.localization->Invoke(LocalizedStringRequest("STORE.PURCHASE_COMPLETE.TITLE")).localizedText;
    presentation->resourceGroup = std::move(reward);
    // From here the presentation carries the handles and the guard is empty, so they are not
    // completed while the reward is still on show.
    presentation->completeHandles = std::exchange(unshown.handles, {});
    presentation->resourcePresentationType = ResourcePresentationType::TwoD;
    presentation->resourceStyle = ResourceStyle::GenericScreen;
    co_await _deps.rewardView->Present(std::move(presentation), context().resourceLocatorsController, context().resourceHudScreen,
                                       context().hudScreen, context().bottomHudScreen, nullptr, nullptr, nullptr, false,
                                       std::move(cancellationToken));
}

Task<> GameStateCrate::LoadGearAsset(std::shared_ptr<GearResourceItem> gearResourceItem, CancellationToken cancellationToken) {
    if (!_deps.gearProxy || !gearResourceItem) co_return;
    // The pending gear loads finish before the sprite is looked up. Only if that lookup gives
    // nothing, and the proxy offers a presentation-only loader, is that loader awaited.
    auto loads = _deps.gearProxy->GetNewGearLoadTasks()(cancellationToken);
    if (!loads.empty()) co_await platform::WhenAll(std::move(loads));
    auto sprite = _deps.gearProxy->GetGearSprite()(gearResourceItem->AssetId, gearResourceItem->Key(), gearResourceItem->ElementType);
    if (sprite.IsNull() && _deps.gearProxy->LoadGearAssetForPresentationOnly())
        sprite = co_await _deps.gearProxy->LoadGearAssetForPresentationOnly()(gearResourceItem, cancellationToken);
    // The picture may arrive after the popup has gone.
    if (auto* popup = _baseCrateScreen.Get()) popup->UpdateGearImage(sprite);
}

void GameStateCrate::StopCrateSound(bool isGoldenCrate) {
    // The name must follow the same golden or silver choice as ShowScreen, or the sound that was
    // started would play on after a skip.
    if (_deps.stopSound) _deps.stopSound->Invoke(StopSoundRequest{isGoldenCrate ? AudioNames::CRATE_GOLD : AudioNames::CRATE_SILVER});
}

}  // namespace quorvex

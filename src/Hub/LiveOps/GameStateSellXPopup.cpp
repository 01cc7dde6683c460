/*
 * Shows one template popup and keeps it open until a handled click or back press closes it, its
 * event leaves the Started phase, the pusher's own close task completes or the run is cancelled.
 * RunPopup owns the whole span: it subscribes, shows, activates, waits in Loop and then tears down
 * in a fixed order. Back presses arrive by two routes, the back key and menu buttons whose name
 * contains "BackButton", and both end in HandleBackButton. Menu clicks are passed from the
 * subscription to the loop through _lastButtonEvent. Reactions and purchases from component clicks
 * are left in the shared results.
 */
#include "Hub/LiveOps/GameStateSellXPopup.h"

#include <exception>
#include <utility>
#include <vector>

#include "platform/Exceptions.h"
#include "platform/render/VideoPlayer.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"
#include "platform/tasks/SuppressCancellationThrow.h"
#include "platform/tasks/Waits.h"

#include "SellX/SellXSystem/SellXEvent.h"
#include "Shared/Templates/Core/DynamicTemplate.h"
#include "Utils/Logging/GameLogger.h"

namespace quorvex {

namespace {

constexpr const char* DiscordVideo = "discord_video.mp4";

}  // namespace

// The click subscriber and the popup system are copied, not moved, because _flow is initialized
// from the same parameters afterwards and would receive null pointers.
GameStateSellXPopup::GameStateSellXPopup(std::shared_ptr<IGameAnalyticsSystem> analyticsSystem,
                                         std::shared_ptr<platform::ISubscriber<ButtonClickedMessage>> clickSubscriber,
                                         std::shared_ptr<IPopupSystem> popupSystem, std::shared_ptr<ISellXPopupSystem> sellXPopupSystem)
    : _analyticsSystem(std::move(analyticsSystem)),
      _clickSubscriber(clickSubscriber),
      _popupSystem(popupSystem),
      _sellXPopupSystem(std::move(sellXPopupSystem)),
      _flow(popupSystem, clickSubscriber) {}

platform::Task<> GameStateSellXPopup::OnRun(platform::CancellationToken cancellationToken) {
    return EndOnCancellation(RunPopup(cancellationToken), cancellationToken);
}

// The exception is stored instead of being handled in the catch block because the teardown awaits
// the closing popup, and C++ doesn't allow co_await inside a handler.
platform::Task<> GameStateSellXPopup::RunPopup(platform::CancellationToken token) {
    const Context& ctx = context();
    const AssetLocation location = CreateSellXAssetLocation(ctx.templateId);
    GameLogger::LogInformation("[GameStateSellXPopup] : Showing SellX Popup with name " + (ctx.evt ? ctx.evt->Name() : std::string()));
    _flow.SubscribeBackKey();
    if (_clickSubscriber)
        _menuSubscription = _clickSubscriber->Subscribe([this](const ButtonClickedMessage& message) { HandleMenuButtonClick(message); });

    std::exception_ptr failure;
    try {
        // Called inside the try, so if it throws, the subscriptions are still released and onClose
        // still runs.
        if (ctx.onShow) ctx.onShow(ctx.placement);
        ITemplateSellXEventProvider* provider = ctx.evt ? &ctx.evt->SellXEventProvider() : nullptr;
        auto showing = _popupSystem->ShowPopup(ctx.templateId, SellXPopupStyle::Default, ctx.templateData, ctx.evt ? ctx.evt->Name() : "", {},
                                               ctx.eventStateBag, ctx.campaignStateBag, {}, ctx.resourceHudScreen, ctx.resourceLocators, provider,
                                               location, nullptr, token);
        auto errors = co_await showing;
        // A show that fails validation is never activated and never enters the loop, but it still
        // goes through the teardown, onClose included.
        if (SellXPopupStateFlow::ValidateErrors(errors, *ctx.evt, ctx.placement, "GameStateSellXPopup", _analyticsSystem.get())) {
            // Done before activation so the players have their file by the time the popup is
            // activated.
            HandleDiscordVideoPlayer();
            auto activating = _popupSystem->ActivatePopup(ctx.templateId, ctx.animated, false, token);
            co_await activating;
            auto looping = Loop(token);
            co_await looping;
        }
    } catch (...) {
        failure = std::current_exception();
    }

    // Both subscriptions end before the closing await, so presses made while the popup closes are
    // no longer recorded.
    _flow.DisposeBackKey();
    _menuSubscription.Dispose();
    if (ctx.onClose) ctx.onClose();
    // A cancelled run removes the popup at once, without awaiting anything. Otherwise the close
    // follows the context's animated flag and is awaited.
    if (token.IsCancellationRequested()) {
        _popupSystem->DestroyPopupImmediate(ctx.templateId, location);
    } else {
        auto closing = _popupSystem->DestroyPopup(ctx.templateId, ctx.animated, location, token);
        // Cancellation during the close doesn't throw here, so the stored failure still gets its
        // turn below.
        co_await platform::SuppressCancellationThrow(std::move(closing));
    }
    SellXPopupStateFlow::RethrowUnlessCancelledBy(failure, token);
}

// Handles one event per pass and returns when the popup should close. The position of a wait in
// the list is its winner number: 0 a component click, 1 the back key, 2 the event no longer
// running, 3 a menu button.
platform::Task<> GameStateSellXPopup::Loop(platform::CancellationToken token) {
    const Context& ctx = context();
    while (!token.IsCancellationRequested()) {
        std::vector<SellXPopupStateFlow::Wait> waits{
            [this](platform::CancellationToken race) { return _flow.WaitForComponentClick(race); },
            [this](platform::CancellationToken race) { return _flow.WaitForBackButton(race); },
            [evt = ctx.evt](platform::CancellationToken race) {
                return SellXPopupStateFlow::WaitWhileEverySecond([evt] { return evt && evt->LifecycleSate() == SellXEvent::Lifecycle::Started; },
                                                                 race);
            },
            [this](platform::CancellationToken race) { return WaitForButtonInput(race); },
        };
        // Added last so the numbers 0 to 3 stay fixed whether or not the pusher supplied it. As
        // number 4 it lands in the final branch and closes the popup.
        if (ctx.closeSellXPopup) waits.push_back(ctx.closeSellXPopup);
        auto racing = SellXPopupStateFlow::Race(std::move(waits), token);
        const int winner = co_await racing;
        if (winner < 0) co_return;

        if (winner == 0) {
            DynamicComponent* clicked = _flow.clickedComponent;
            if (!clicked) continue;
            ISellXPopupSystem::ClickResult result;
            // Cancellation inside the click handling counts as a click with an empty result, so it
            // doesn't end the run by itself; the loop condition decides that from the token. Other
            // exceptions go up to RunPopup.
            try {
                auto handling = _sellXPopupSystem->HandleComponentClick(clicked, ctx.evt, ctx.placement, ctx.templateId, ctx.animated, false, true,
                                                                        ctx.resourceHudScreen, ctx.resourceLocators, ctx.hudScreen,
                                                                        ctx.bottomHudScreen, ctx.showBadgesTask, ctx.hideBadgesTask,
                                                                        ctx.onRewardsDispensed, token);
                result = co_await handling;
            } catch (const platform::OperationCanceledException&) {
                result = {};
            }
            // The results are written before the close test, so the click that closes the popup
            // also leaves its outcome.
            ctx.results->popupReaction = result.reaction;
            if (result.granted) ctx.results->didPurchase = true;
            if (result.close) co_return;
        } else if (winner == 1) {
            auto handling = HandleBackButton(token);
            if ((co_await handling).close) co_return;
        } else if (winner == 2) {
            co_return;
        } else if (winner == 3) {
            // WaitForButtonInput can also end without a message, since it suppresses cancellation,
            // so the value is tested before it is dereferenced.
            if (!_lastButtonEvent) continue;
            auto processing = ProcessHasInput(*_lastButtonEvent, token);
            if (co_await processing) co_return;
        } else {
            co_return;
        }
    }
}

// Keeps only the latest click and ignores clicks made while this state is suspended, such as those
// on something shown above it.
void GameStateSellXPopup::HandleMenuButtonClick(const ButtonClickedMessage& message) {
    if (!isSuspended()) _lastButtonEvent = message;
}

platform::Task<> GameStateSellXPopup::WaitForButtonInput(platform::CancellationToken raceToken) {
    // Forgets any click recorded while the previous event was being handled, so an old press can't
    // win the new race immediately.
    _lastButtonEvent.reset();
    auto untilMessage = platform::WaitUntil([this] { return _lastButtonEvent.has_value(); }, platform::Phase::Update, raceToken);
    co_await platform::SuppressCancellationThrow(std::move(untilMessage));
}

// Matches part of the name, so "ShopBackButton" counts as back, while any other button returns
// false and leaves the popup open. The message is taken by value because a new click may overwrite
// _lastButtonEvent during the await.
platform::Task<bool> GameStateSellXPopup::ProcessHasInput(ButtonClickedMessage message, platform::CancellationToken token) {
    if (message.buttonName.find("BackButton") == std::string::npos) co_return false;
    auto handling = HandleBackButton(token);
    co_return (co_await handling).close;
}

platform::Task<ISellXPopupSystem::ClickResult> GameStateSellXPopup::HandleBackButton(platform::CancellationToken token) {
    const Context& ctx = context();
    DynamicTemplate* shown = _popupSystem->GetTemplate(ctx.templateId);
    // With no template, or one that is blocking input, the press is dropped: the empty result
    // keeps the popup open.
    if (!shown || shown->IsBlockingInput()) co_return ISellXPopupSystem::ClickResult{};
    try {
        auto handling = _sellXPopupSystem->HandleBackButtonClick(shown, ctx.evt, ctx.placement, ctx.templateId, ctx.animated, ctx.resourceHudScreen,
                                                                 ctx.resourceLocators, ctx.hudScreen, ctx.bottomHudScreen, ctx.showBadgesTask,
                                                                 ctx.hideBadgesTask, ctx.onRewardsDispensed, token);
        auto result = co_await handling;
        // A back press leaves no follow-up, whatever the click handling proposed.
        result.reaction = nullptr;
        co_return result;
    } catch (const platform::OperationCanceledException&) {
    }
    // Reached only after a cancellation, which is treated like a press that did nothing.
    co_return ISellXPopupSystem::ClickResult{};
}

// Applies only to template ids containing "discord" in lower case; "Discord_a" would not match. A
// std::exception is logged and goes no further, so trouble with the video doesn't keep the popup
// from being activated.
void GameStateSellXPopup::HandleDiscordVideoPlayer() {
    const Context& ctx = context();
    if (ctx.templateId.find("discord") == std::string::npos) return;
    try {
        DynamicTemplate* shown = _popupSystem->GetTemplate(ctx.templateId);
        if (!shown) return;
        auto players = shown->gameObject()->FindAllInChildren<platform::VideoPlayer>(true);
        if (players.empty()) {
            GameLogger::LogInformation("[GameStateSellXPopup] : No VideoPlayer components found in Discord popup template");
            return;
        }
        // The video ships among the app's read-only files, so the player is given its place there.
        const std::string path = (platform::Runtime::Current().packageDataFolder() / DiscordVideo).string();
        // Every player found under the template gets the same file.
        for (auto* player : players) {
            player->url = path;
            GameLogger::LogInformation("[GameStateSellXPopup] : Set Discord VideoPlayer URL to: " + path);
        }
    } catch (const std::exception& error) {
        GameLogger::LogError(std::string("[GameStateSellXPopup] : Error handling Discord video player: ") + error.what());
    }
}

}  // namespace quorvex

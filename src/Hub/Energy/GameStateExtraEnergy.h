/*
 * Declares a hub state that drives one screen through coroutines, together with the bundle of
 * services it is built from. The state is entered through OnRun, and its private tasks each take a
 * cancellation token, while the plain helpers beside them return at once. The screen reference,
 * the click subscription and the last click are the mutable state these methods share. A click is
 * handled by screen name and button name, and the bool that comes back decides whether the popup
 * stays open.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Contracts/IAdSystemRequests.h"
#include "Data/RemoteX/ExtraEnergyPopUpData.h"
#include "Data/RemoteX/GameGlobalData.h"
#include "DataSource/IDataSource.h"
#include "Game/GameManager/GameStateBase.h"
#include "Hub/State/HubPopupContexts.h"
#include "Messages/Analytics/Reporting.h"
#include "Messages/App/Haptics.h"
#include "Messages/App/Localization.h"
#include "Messages/PlayerState/Energy.h"
#include "Messages/Quests/Tracking.h"
#include "Messages/Resource/Dispensing.h"
#include "Messages/UI/Root.h"
#include "Messages/UI/Screens.h"
#include "platform/core/Subscription.h"
#include "platform/math/Vector2.h"
#include "platform/messaging/IPublisher.h"
#include "platform/messaging/IRequestHandler.h"
#include "platform/messaging/ISubscriber.h"
#include "platform/scene/ObjectRef.h"

namespace quorvex {

// Names are enough here because the header only holds shared pointers, references and pointers to
// these types; a source file that calls their members must include the full definitions.
class ExtraEnergyScreen;
class IBusySpinnerSystem;
class IPlayerInventorySystem;
class IResourceConverterSystem;
class IResourceParserSystem;
class IRewardViewSystem;
class IScreenSystem;

// Grouping the services lets the constructor take one argument. Each member is a shared pointer,
// so the state keeps its services alive as long as it holds the struct; a member left unset is
// null.
struct GameStateExtraEnergyDependencies {
    // The request and response types are both part of the handler type, so a handler for another
    // pair does not convert and a wrong wiring fails to compile.
    template <typename Req, typename Resp>
    using Handler = std::shared_ptr<platform::IRequestHandler<Req, Resp>>;

    std::shared_ptr<platform::ISubscriber<ButtonClickedMessage>> buttonSubscriber;
    std::shared_ptr<IScreenSystem> screenSystem;
    Handler<PlayerStateCanAddEnergyRequest, PlayerStateCanAddEnergyResponse> canAddEnergy;
    Handler<PlayerStateSetEnergyOptionUsesRequest, PlayerStateSetEnergyOptionUsesResponse> setEnergyOptionUses;
    Handler<UIRootRequest, UIRootResponse> uiRoot;
    Handler<UICameraRequest, UICameraResponse> uiCamera;
    Handler<AnalyticsReportEventRequest, AnalyticsReportEventResponse> analytics;
    Handler<HapticServiceActivateRequest, HapticServiceActivateResponse> haptics;
    Handler<ResourceDispenseRequest, ResourceDispenseResponse> dispense;
    Handler<LocalizedStringRequest, LocalizedStringResponse> localization;
    std::shared_ptr<IDataSource<ExtraEnergyPopUpData>> extraEnergyData;
    std::shared_ptr<IDataSource<GameGlobalData>> globalData;
    std::shared_ptr<IPlayerInventorySystem> inventory;
    std::shared_ptr<IResourceParserSystem> parser;
    std::shared_ptr<IResourceConverterSystem> converter;
    std::shared_ptr<IRewardViewSystem> rewardView;
    std::shared_ptr<IBusySpinnerSystem> busySpinner;
    std::shared_ptr<IAdSystemRequests> ads;
    std::shared_ptr<platform::IPublisher<QuestTrackingMessage>> questTracking;
};

// The extra-energy popup: energy for gems or for a rewarded ad, each a number of times per UTC
// day. It ends when closed, after an ad that did not pay, or after one refill, whose energy is
// presented flying into the displays of the context once the popup is hidden.
class GameStateExtraEnergy final : public GameStateBase<GameStateExtraEnergyContext> {
public:
    using Context = GameStateExtraEnergyContext;
    using Dependencies = GameStateExtraEnergyDependencies;

    explicit GameStateExtraEnergy(Dependencies dependencies);
    ~GameStateExtraEnergy() override;
    // The click subscription and the screen reference belong to one running popup, so copying is
    // ruled out. Declaring the copy operations also means that no move operations are generated.
    GameStateExtraEnergy(const GameStateExtraEnergy&) = delete;
    GameStateExtraEnergy& operator=(const GameStateExtraEnergy&) = delete;

    ExtraEnergyScreen* screen() const;

protected:
    platform::Task<> OnRun(platform::CancellationToken token) override;
    void OnSuspend() override {}
    void OnResume() override {}

private:
    platform::Task<> RunPopup(platform::CancellationToken token);
    // True: the popup closes.
    platform::Task<bool> ProcessUserInput(std::string screenName, std::string buttonName, platform::CancellationToken token);
    // The settings come by value because a coroutine keeps its value parameters in its own frame;
    // a reference could dangle once the task suspends. The synchronous helpers below can take the
    // same data by const reference.
    platform::Task<bool> BuyWithGems(ExtraEnergyPopUpData data, float x, platform::CancellationToken token);
    platform::Task<bool> WatchAd(ExtraEnergyPopUpData data, float x, platform::CancellationToken token);
    platform::Task<> UpdateVisualEnergy(platform::CancellationToken token, int32_t energyAmount);
    // Spends the price when the gems suffice.
    bool CanBuyEnergy(int32_t gemsRequired);
    platform::Task<> Cleanup(platform::CancellationToken token);
    void DisposeScreen();
    void TryUpdateAvailableUses(const ExtraEnergyPopUpData& data);
    void UpdateScreenText(const PlayerStateCanAddEnergyResponse& response, const ExtraEnergyPopUpData& data);
    platform::Vector2 GetUIClickPosition();
    bool IsEnergyFull() const;
    void Deny();
    // std::any keeps the exact type it is given: a string literal is stored as const char*, not
    // std::string, and an int32_t must be read back as int32_t.
    void Report(const std::string& eventName, const std::string& property, std::any value);
    ExtraEnergyPopUpData Settings() const;

    Dependencies _deps;
    platform::ObjectRef<ExtraEnergyScreen> _screen;
    platform::Subscription _clickSubscription;
    // Empty until a click has been stored, so a reader has to check it before taking the value.
    std::optional<ButtonClickedMessage> _lastClick;
};

}  // namespace quorvex

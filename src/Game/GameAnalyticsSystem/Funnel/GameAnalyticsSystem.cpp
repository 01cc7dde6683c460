/*
 * Connects the game's messages to the analytics and attribution handlers. The constructor
 * subscribes, takes one profile snapshot, sends the state properties, identifies the player and
 * then reports sign-up and session start; that order matters, because the events should find
 * properties and identity in place. Later messages either refresh properties through SetProperties
 * or become events. A wallet change takes a detour: OnCurrencyChanged picks a
 * GameAnalyticsExtension function, which builds the event and hands it back to this object for
 * sending. The handlers share _deps, and _currentIdentity is kept for sending the identity again.
 */
#include "Game/GameAnalyticsSystem/Funnel/GameAnalyticsSystem.h"

#include <exception>
#include <utility>

#include "platform/Exceptions.h"
#include "platform/compat/Culture.h"
#include "platform/compat/DateTimeFormat.h"
#include "platform/compat/Format.h"
#include "platform/compat/NumberFormat.h"
#include "platform/runtime/Runtime.h"
#include "platform/messaging/HandlerOf.h"

#include "Game/GameAnalyticsSystem/Funnel/GameAnalyticsExtension.h"
#include "Utils/Logging/GameLogger.h"

namespace quorvex {

using platform::HandlerOf;
using platform::IObjectResolver;
using platform::Lifetime;
using Mode = AnalyticsSetPropertyRequest::PropertyMode;
using GAE = GameAnalyticsExtension;

namespace {

// Numeric properties are sent as text. The argument's type picks the overload, int64_t or float.
std::string Invariant(int64_t value) { return std::to_string(value); }

std::string Invariant(float value) { return platform::Format(platform::Culture::Invariant(), "{0}", value); }

}  // namespace

// One singleton registration stands behind both interfaces, so direct calls and
// GameAnalyticsRequest messages are meant to reach the same object. The factory leaves localNow,
// isOnLocalAreaNetwork and purchases empty, and the constructor fills them in.
void GameAnalyticsSystem::Register(platform::ContainerBuilder& builder) {
    builder.Register<GameAnalyticsSystem>(Lifetime::Singleton, [](IObjectResolver& r) {
               Dependencies d;
               auto gameManager = r.Resolve<IGameManager>();
               auto playerState = r.Resolve<IPlayerStateSystem>();
               // The lambda holds the manager by shared_ptr and asks it at each call, so a
               // property gets the state of that moment and not the state at registration.
               d.currentState = [gameManager] { return gameManager->GetCurrentState(); };
               d.breadcrumbs = [gameManager] { return gameManager->GetBreadcrumbs(); };
               d.isNewProfile = [playerState] { return playerState->GetIsNewProfile(); };
               d.activeLanguage = [playerState] { return playerState->GetActiveLanguage(); };
               d.resourceConverterSystem = r.Resolve<IResourceConverterSystem>();
               // The subscribers are kept as raw pointers, which do not own them. Something else
               // must keep them alive at least until the constructor has subscribed.
               d.appLifetime = r.Resolve<platform::ISubscriber<AppLifetimeEventMessage>>().get();
               d.gameStateChanged = r.Resolve<platform::ISubscriber<GameStateChangedMessage>>().get();
               d.currencyChanged = r.Resolve<platform::ISubscriber<CurrencyChangedMessage>>().get();
               d.resourcesUpdated = r.Resolve<platform::ISubscriber<PlayerStateResourcesUpdatedMessage>>().get();
               d.languageChanged = r.Resolve<platform::ISubscriber<LanguageChangedMessage>>().get();
               d.gameAnalyticsMessages = r.Resolve<platform::ISubscriber<GameAnalyticsMessage>>().get();
               d.fetchPlayerState = HandlerOf<FetchPlayerStateRequest, FetchPlayerStateResponse>(r);
               d.identify = HandlerOf<AnalyticsIdentifyRequest, AnalyticsIdentifyResponse>(r);
               d.setProperty = HandlerOf<AnalyticsSetPropertyRequest, AnalyticsSetPropertyResponse>(r);
               d.getReportSessionStart = HandlerOf<AnalyticsGetReportSessionStartRequest, AnalyticsGetReportSessionStartResponse>(r);
               d.setReportSessionStart = HandlerOf<AnalyticsSetReportSessionStartRequest, AnalyticsSetReportSessionStartResponse>(r);
               d.localizationLanguage = HandlerOf<LocalizationGetActiveLanguageRequest, LocalizationGetActiveLanguageResponse>(r);
               d.reportEvent = HandlerOf<AnalyticsReportEventRequest, AnalyticsReportEventResponse>(r);
               d.attributionIdentify = HandlerOf<AttributionIdentifyRequest, AttributionIdentifyResponse>(r);
               d.deviceInfo = HandlerOf<DeviceInfoRequest, DeviceInfoResponse>(r);
               d.attributionEvent = HandlerOf<AttributionReportEventRequest, AttributionReportEventResponse>(r);
               d.attributionRevenue = HandlerOf<AttributionReportRevenueRequest, AttributionReportRevenueResponse>(r);
               return std::make_shared<GameAnalyticsSystem>(std::move(d));
           })
        .As<IGameAnalyticsSystem, platform::IRequestHandler<GameAnalyticsRequest, GameAnalyticsResponse>>();
}

GameAnalyticsSystem::GameAnalyticsSystem(Dependencies dependencies) : _deps(std::move(dependencies)) {
    // Calling an empty std::function throws, so the three optional ones get defaults before
    // anything uses them. The other functions, the handlers and the subscribers have no default
    // and must be supplied.
    if (!_deps.localNow) _deps.localNow = [] { return platform::DateTime::Now(); };
    if (!_deps.isOnLocalAreaNetwork) {
        _deps.isOnLocalAreaNetwork = [] {
            return platform::Runtime::Current().device().reachability == platform::NetworkReachability::ReachableViaLocalAreaNetwork;
        };
    }
    // With this default the start-up properties read "0" for both purchase figures and "null" for
    // the days since the last purchase.
    if (!_deps.purchases) _deps.purchases = [](const PlayerState&) { return PurchaseSummary{}; };

    _buildNumber = _deps.deviceInfo->Invoke({}).appVersion.build;

    // The callbacks capture this, so the object must stay at its address while subscribed.
    // _subscriptions is the last member and is therefore destroyed first, while the _deps that the
    // callbacks use still exist.
    _subscriptions.push_back(_deps.gameStateChanged->Subscribe([this](const GameStateChangedMessage&) { OnGameStateChanged(); }));
    _subscriptions.push_back(_deps.currencyChanged->Subscribe([this](const CurrencyChangedMessage& m) { OnCurrencyChanged(m); }));
    _subscriptions.push_back(_deps.resourcesUpdated->Subscribe([this](const PlayerStateResourcesUpdatedMessage&) { OnResourcesUpdated(); }));
    _subscriptions.push_back(_deps.appLifetime->Subscribe([this](const AppLifetimeEventMessage& m) { OnAppLifetime(m); }));
    _subscriptions.push_back(_deps.languageChanged->Subscribe([this](const LanguageChangedMessage&) { OnLanguageChanged(); }));
    // Events that arrive as messages take the queued path. A sender that needs immediate delivery
    // uses GameAnalyticsRequest with reportImmediate set.
    _subscriptions.push_back(
        _deps.gameAnalyticsMessages->Subscribe([this](const GameAnalyticsMessage& m) { Report(m.eventName, m.properties); }));

    // This one snapshot feeds the attribution identity, the start-up properties and the analytics
    // identity, so they agree on the user and the balances.
    const PlayerState profile = FetchProfile();
    _deps.attributionIdentify->Invoke(AttributionIdentifyRequest{profile.userId});

    const PurchaseSummary purchases = _deps.purchases(profile);
    AnyMap state;
    state["gameplay_state"] = _deps.currentState();
    state["gameplay_state_breadcrumbs"] = _deps.breadcrumbs();
    state["app_build_number"] = _buildNumber;
    state["coins_balance"] = Invariant(profile.coins);
    state["gems_balance"] = Invariant(profile.gems);
    state["energy_balance"] = Invariant(profile.energy);
    state["coins_balance_in_allowance"] = Invariant(profile.coinsInAllowance);
    state["user_id"] = profile.userId;
    // A bare literal stored in a std::any is held as const char*, and reading it as std::string
    // would fail. The explicit std::string gives it the same type as the other text values.
    state["is_wifi"] = std::string(_deps.isOnLocalAreaNetwork() ? "true" : "false");
    state["lifetime_purchases"] = Invariant(purchases.lifetimePurchases);
    // An int32_t converts equally well to int64_t and to float, so without the cast the call to
    // Invariant would be ambiguous and not compile.
    state["completed_purchases"] = Invariant(static_cast<int64_t>(purchases.completedPurchases));
    state["days_from_last_purchase"] = DaysFromLastPurchase(purchases.lastDayOfPurchase, _deps.localNow());
    state["coins_allowance"] = CoinsAllowance();
    state["game_language"] = std::string(platform::ToString(_deps.activeLanguage()));
    // Sent before the sign-up and session events below, so those events are reported with the
    // game's state already set.
    SetProperties(Mode::SuperProperty, std::move(state));

    AnyMap user;
    user["create_time"] = RoundTripUtc(profile.creationTime);
    SetProperties(Mode::UserProperty, std::move(user));

    // ResendIdentify sends this stored value again and does not take the id from a newer profile.
    _currentIdentity = profile.userId;
    _deps.identify->Invoke(AnalyticsIdentifyRequest{_currentIdentity});

    if (_deps.isNewProfile()) {
        // Handing out *this inside the constructor relies on two things: the members used for
        // reporting are already set, and the class is final, so virtual calls end in the overrides
        // defined here.
        GAE::ReportSignupCompleted(*this, "guest login");
        GAE::ReportCompleteRegistration(*this);
    }
    // The flag lives behind the handlers and not in this object, so a second funnel in the same
    // process finds it set and skips the event. It is set after the report; if the report throws,
    // the flag stays unset.
    if (!_deps.getReportSessionStart->Invoke({}).state) {
        GAE::ReportSessionStart(*this);
        _deps.setReportSessionStart->Invoke({});
    }
}

std::string GameAnalyticsSystem::DaysFromLastPurchase(int64_t lastDayOfPurchase, const platform::DateTime& localNow) {
    if (lastDayOfPurchase < 1) return "null";
    const platform::DateTime purchaseDate = platform::DateTime::FromUnixMilliseconds(lastDayOfPurchase).Date();
    // Both dates are cut to midnight first, so this counts calendar days and not spans of 24
    // hours. A purchase at 82,800,000 ms, 23:00 UTC on 1 January 1970, seen at 01:00 local time on
    // 2 January, gives 1 although the clocks differ by two hours.
    const int64_t days = (localNow.Date().Ticks() - purchaseDate.Ticks()) / platform::TimeSpan::TicksPerDay;
    return platform::NumberFormat::Format(days, "N0", platform::Culture::Invariant());
}

std::string GameAnalyticsSystem::RoundTripUtc(int64_t milliseconds) {
    // The Utc kind is what makes the round-trip format end in "Z". For example, 1000 ms gives
    // "1970-01-01T00:00:01.0000000Z".
    return platform::DateTimeFormat::Format(platform::DateTime::FromUnixMilliseconds(milliseconds, platform::DateTimeKind::Utc),
                                            platform::DateTimeFormat::RoundTrip);
}

std::string GameAnalyticsSystem::CoinsAllowance() {
    // A chapter without a coin allowance must not stop the start-up: it reports none.
    try {
        return Invariant(_deps.resourceConverterSystem->GetAllowanceValue("default", ResourceType::Coins));
    } catch (const platform::OperationCanceledException&) {
        // This handler must stand before the general one, which would otherwise turn a
        // cancellation derived from std::exception into a "0" and let the start-up go on.
        throw;
    } catch (const std::exception&) {
        GameLogger::LogError("[GameAnalyticsSystem] No coin allowance for the selected chapter: " +
                             platform::ToException(std::current_exception())->Message());
        // The property looks the same as for a real allowance of zero; the log entry is what tells
        // the two cases apart.
        return "0";
    }
}

// Asks for the state anew on each call and returns it by value, so a caller works on a copy that
// later wallet changes do not alter.
PlayerState GameAnalyticsSystem::FetchProfile() { return _deps.fetchPlayerState->Invoke({}).state; }

// The one way to the property handler, for both modes. The map is taken by value so that callers
// can move theirs in.
void GameAnalyticsSystem::SetProperties(Mode mode, AnyMap properties) {
    AnalyticsSetPropertyRequest request;
    request.mode = mode;
    request.properties = std::move(properties);
    _deps.setProperty->Invoke(request);
}

// With true, a fresh profile's balances, purchase figures and user id go out before the identity;
// with false, the identity goes out alone. Other properties, such as coins_balance and the
// gameplay state, are not refreshed here but by their own message handlers.
void GameAnalyticsSystem::ResendIdentify(bool withStateUpdate) {
    if (withStateUpdate) {
        const PlayerState profile = FetchProfile();
        const PurchaseSummary purchases = _deps.purchases(profile);
        AnyMap state;
        state["coins_balance_in_allowance"] = Invariant(profile.coinsInAllowance);
        state["gems_balance"] = Invariant(profile.gems);
        state["energy_balance"] = Invariant(profile.energy);
        state["completed_purchases"] = Invariant(static_cast<int64_t>(purchases.completedPurchases));
        state["lifetime_purchases"] = Invariant(purchases.lifetimePurchases);
        state["user_id"] = profile.userId;
        SetProperties(Mode::SuperProperty, std::move(state));
    }
    _deps.identify->Invoke(AnalyticsIdentifyRequest{_currentIdentity});
}

// Differs from ReportImmediate just in the request's last field: false lets the event wait in the
// queue, true asks for it to be sent at once.
void GameAnalyticsSystem::Report(const std::string& eventName, const AnyMap& properties) {
    _deps.reportEvent->Invoke(AnalyticsReportEventRequest{eventName, properties, false});
}

void GameAnalyticsSystem::ReportImmediate(const std::string& eventName, const AnyMap& properties) {
    _deps.reportEvent->Invoke(AnalyticsReportEventRequest{eventName, properties, true});
}

// Attribution has its own handlers, so nothing sent here or as revenue also appears as an
// analytics event; a caller that wants both must report twice.
void GameAnalyticsSystem::ReportAttribution(const std::string& eventName, const AnyMap& properties) {
    _deps.attributionEvent->Invoke(AttributionReportEventRequest{eventName, properties});
}

void GameAnalyticsSystem::ReportAttributionRevenue(const std::string& currency, double amount, const AnyMap& attributes) {
    _deps.attributionRevenue->Invoke(AttributionReportRevenueRequest{currency, amount, attributes});
}

// The std::any keeps the exact type it is given, so pass text as std::string and not as a literal.
void GameAnalyticsSystem::UpdateSuperProperty(const std::string& name, std::any value) {
    AnyMap properties;
    properties[name] = std::move(value);
    SetProperties(Mode::SuperProperty, std::move(properties));
}

void GameAnalyticsSystem::UpdateUserProperty(const std::string& name, std::any value) {
    AnyMap properties;
    properties[name] = std::move(value);
    SetProperties(Mode::UserProperty, std::move(properties));
}

GameAnalyticsResponse GameAnalyticsSystem::Invoke(const GameAnalyticsRequest& request) {
    if (request.reportImmediate) ReportImmediate(request.eventName, request.eventProperties);
    else Report(request.eventName, request.eventProperties);
    return {};
}

// The message is just a signal, and the values are read back from the game manager. The manager
// must therefore have changed its state before the message is published, or the old state is sent
// again.
void GameAnalyticsSystem::OnGameStateChanged() {
    AnyMap state;
    state["gameplay_state"] = _deps.currentState();
    state["gameplay_state_breadcrumbs"] = _deps.breadcrumbs();
    SetProperties(Mode::SuperProperty, std::move(state));
}

// Sends all five balances whichever one changed, since the message's content is not looked at.
// gear_dups_balance is sent here and is not among the start-up properties.
void GameAnalyticsSystem::OnResourcesUpdated() {
    const PlayerState profile = FetchProfile();
    AnyMap state;
    state["coins_balance"] = Invariant(profile.coins);
    state["gems_balance"] = Invariant(profile.gems);
    state["energy_balance"] = Invariant(profile.energy);
    state["gear_dups_balance"] = Invariant(profile.gearDuplicates);
    state["coins_balance_in_allowance"] = Invariant(profile.coinsInAllowance);
    SetProperties(Mode::SuperProperty, std::move(state));
}

void GameAnalyticsSystem::OnLanguageChanged() {
    // At start-up the language comes from the player state, but here from the localization
    // handler. The cast needs that handler's values to match the numbering of SystemLanguage.
    const auto language = static_cast<platform::SystemLanguage>(_deps.localizationLanguage->Invoke({}).activeLanguage);
    UpdateSuperProperty("game_language", std::string(platform::ToString(language)));
}

void GameAnalyticsSystem::OnAppLifetime(const AppLifetimeEventMessage& message) {
    // Focus events skip the queue because an app that has lost focus may be suspended before the
    // next batch leaves. Other lifetime events are ignored.
    if (message.evt == AppLifetimeEvent::GainedFocus) ReportImmediate("app gain focus", AnyMap());
    else if (message.evt == AppLifetimeEvent::LostFocus) ReportImmediate("app lose focus", AnyMap());
}

void GameAnalyticsSystem::OnCurrencyChanged(const CurrencyChangedMessage& m) {
    // Reporting in a single phase keeps a change that is published in several phases from being
    // counted more than once.
    if (m.updatePhase != PlayerWalletUpdate::Logic) return;
    // A delta of zero counts as spending: the wallets with an In and Out pair then report an Out
    // event with amount 0.
    const bool in = m.delta > 0;
    const AnyMap* extra = &m.extraData;
    using In = void (*)(IGameAnalyticsSystem&, int64_t, const std::string&, const AnyMap*);
    using Out = void (*)(IGameAnalyticsSystem&, int64_t, float, const std::string&);
    // Both pointers are set together in each case that reaches the end of the switch, and the
    // other cases return, so neither is null when called.
    In reportIn = nullptr;
    Out reportOut = nullptr;
    switch (m.wallet) {
        case ResourceType::Coins: {
            // The Out event wants a magnitude, so the sign is dropped: -12 becomes 12. The In
            // branch passes the message's own value.
            const int64_t before = m.deltaBeforeRounding < 0 ? -m.deltaBeforeRounding : m.deltaBeforeRounding;
            if (in) GAE::ReportCoinsIn(*this, m.delta, m.deltaBeforeRounding, m.source, extra);
            else GAE::ReportCoinsOut(*this, -m.delta, before, m.discountPercent, m.source);
            return;
        }
        case ResourceType::Dynamic:
            // Just spending is reported: -3 becomes a use of 3, while a gain or a zero delta sends
            // nothing.
            if (m.delta < 0) GAE::ReportDynamicResourceUsed(*this, m.walletId, -m.delta);
            return;
        case ResourceType::Gems: reportIn = &GAE::ReportGemsIn; reportOut = &GAE::ReportGemsOut; break;
        case ResourceType::Energy: reportIn = &GAE::ReportEnergyIn; reportOut = &GAE::ReportEnergyOut; break;
        case ResourceType::Experience: reportIn = &GAE::ReportExperienceIn; reportOut = &GAE::ReportExperienceOut; break;
        case ResourceType::Remnant: reportIn = &GAE::ReportRemnantIn; reportOut = &GAE::ReportRemnantOut; break;
        case ResourceType::GearDuplicates: reportIn = &GAE::ReportGearDuplicatesIn; reportOut = &GAE::ReportGearDuplicatesOut; break;
        case ResourceType::ReviveTokens: reportIn = &GAE::ReportReviveTokensIn; reportOut = &GAE::ReportReviveTokensOut; break;
        case ResourceType::QuestToken: reportIn = &GAE::ReportQuestTokensIn; reportOut = &GAE::ReportQuestTokensOut; break;
        // A resource type without a case is skipped silently, so a new wallet needs a case here
        // before its changes are reported.
        default: return;
    }
    // A gems delta of 5 calls ReportGemsIn with 5 and the extra data; a delta of -5 calls
    // ReportGemsOut with 5 and the discount.
    if (in) reportIn(*this, m.delta, m.source, extra);
    else reportOut(*this, -m.delta, m.discountPercent, m.source);
}

}  // namespace quorvex

/*
 * Runs a calendar popup from showing to destruction and keeps its day records in the event's state
 * bag. RunCalendar shows the template, feeds the days, activates the popup and then hands control
 * to ProcessLoop, which races clicks, the back key, the event's end and a timer until something
 * closes the calendar. Claimed and missed days live in two member sets that the day components
 * also see, and they are written back to the bag as text. The bag must be loaded before the
 * components are updated, and the popup is destroyed however the run ends.
 */
#include "Hub/LiveOps/GameStateCalendar.h"

#include <exception>
#include <sstream>
#include <utility>

#include "platform/Exceptions.h"
#include "platform/compat/DateTimeFormat.h"
#include "platform/scene/GameObject.h"
#include "platform/tasks/SuppressCancellationThrow.h"

#include "Constants/AudioNames.h"
#include "SellX/SellXSystem/SellXCalendarEvent.h"
#include "Shared/Templates/Components/CalendarDayComponent.h"
#include "Shared/Templates/Components/PurchaseButtonComponent.h"
#include "Shared/Templates/Core/DynamicTemplate.h"
#include "Shared/Templates/Core/StateBag.h"
#include "Utils/Logging/GameLogger.h"

namespace quorvex {

namespace {

constexpr const char* CalendarTag = "GameStateCalendar";
constexpr std::string_view DatePattern = "yyyy-MM-dd HH:mm:ss";
// The days are fed again this often while the calendar stays open.
constexpr int64_t CalendarTickMilliseconds = 30000;

// Text made only of blanks gives an empty string, while " 3 " gives "3".
std::string Trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

}  // namespace

// popupSystem is copied into its member instead of moved, because _flow is built from the same
// parameter afterwards.
GameStateCalendar::GameStateCalendar(std::shared_ptr<platform::ISubscriber<ButtonClickedMessage>> clickSubscriber,
                                     std::shared_ptr<IPopupSystem> popupSystem,
                                     std::shared_ptr<IGameAnalyticsSystem> analyticsSystem,
                                     std::shared_ptr<ISellXPopupSystem> sellxPopupSystem,
                                     std::shared_ptr<SoundHandler> playSoundHandler)
    : _popupSystem(popupSystem), _sellxPopupSystem(std::move(sellxPopupSystem)),
      _analyticsSystem(std::move(analyticsSystem)), _playSoundHandler(std::move(playSoundHandler)),
      _flow(popupSystem, std::move(clickSubscriber)) {}

GameStateCalendar::DaySet GameStateCalendar::ParseDaysString(const std::string& text) {
    DaySet days;
    std::stringstream pieces(text);
    std::string piece;
    while (std::getline(pieces, piece, ',')) {
        const std::string trimmed = Trim(piece);
        if (trimmed.empty()) continue;
        // stoll throws for text without a leading number, such as "x", and for numbers too large
        // for long long; the empty handler drops that piece and the loop goes on.
        try {
            size_t used = 0;
            const long long value = std::stoll(trimmed, &used);
            // stoll also accepts a number with a tail: "2x" gives 2 with used at 1, but the piece
            // is 2 characters long, so it is dropped. The range check keeps the cast from changing
            // the value. In all, "3, 1,2x,,3" becomes {1, 3}.
            if (used == trimmed.size() && value >= INT32_MIN && value <= INT32_MAX) days.insert(static_cast<int32_t>(value));
        } catch (const std::exception&) {
        }
    }
    return days;
}

// The set orders by number, not by text, so 10, 3 and 1 give "1,3,10". An empty set gives an empty
// string, which ParseDaysString reads back as an empty set.
std::string GameStateCalendar::SerializeDays(const DaySet& days) {
    std::string text;
    for (int32_t day : days) text += (text.empty() ? "" : ",") + std::to_string(day);
    return text;
}

// The bag belongs to the event, so this const method can still hand out a reference for writing.
// The context's event must be set, as it is used without a check.
StateBag& GameStateCalendar::Bag() const { return context().evt->GetEventStateBag(); }

std::string GameStateCalendar::BaseTemplateId() const { return context().evt->GetTemplateId(); }

// MinValue stands for both a missing date and one that does not match DatePattern, so callers
// cannot tell these apart.
platform::DateTime GameStateCalendar::ReadDate(const std::string& key) const {
    platform::DateTime value;
    const std::string text = Bag().GetString(key, "");
    if (text.empty() || !platform::DateTimeFormat::TryParseExact(text, DatePattern, value)) return platform::DateTime::MinValue;
    return value;
}

platform::Task<> GameStateCalendar::OnRun(platform::CancellationToken cancellationToken) {
    return EndOnCancellation(RunCalendar(cancellationToken), cancellationToken);
}

platform::Task<> GameStateCalendar::RunCalendar(platform::CancellationToken token) {
    const Context& ctx = context();
    // Kept in a local because showing, fetching, activating and destroying the popup must all name
    // the same template.
    const std::string templateId = BaseTemplateId();
    const AssetLocation location = CreateSellXAssetLocation(templateId);
    _flow.SubscribeBackKey();
    // Any exception is parked here so that the back key and the popup are released on one path; it
    // is still empty if the try block ended normally.
    std::exception_ptr failure;
    try {
        // The analytics callback captures this shared pointer, so the event stays alive as long as
        // the popup system keeps the callback.
        auto evt = ctx.evt;
        auto showing = _popupSystem->ShowPopup(templateId, SellXPopupStyle::Calendar, evt->CreateTemplateData(), evt->Name(), evt->GetEventData(),
                                               &evt->GetEventStateBag(), evt->GetCampaignStateBag(),
                                               [evt] { return evt->GetGroupAnalyticsProperties(); }, ctx.resourceHudScreen,
                                               ctx.resourceLocatorsController, &evt->SellXEventProvider(), location, nullptr, token);
        auto errors = co_await showing;
        // If validation fails, neither the opened nor the closed report is sent, and control goes
        // straight to the cleanup.
        if (SellXPopupStateFlow::ValidateErrors(errors, *evt, ctx.placement, CalendarTag, _analyticsSystem.get())) {
            // The show step.
            _baseTemplate = _popupSystem->GetTemplate(templateId);
            ReportScreenOpened();
            // The days get their states before ActivatePopup, so the popup does not come up with
            // days that have not been fed.
            InitializeCalendarDays();
            auto activating = _popupSystem->ActivatePopup(templateId, true, false, token);
            co_await activating;
            auto looping = ProcessLoop(token);
            const std::optional<std::string> closeSource = co_await looping;
            // Reached when the loop returns, also without a source; an exception from the loop
            // skips this report.
            ReportScreenClosed(closeSource);
        }
    } catch (...) {
        failure = std::current_exception();
    }
    _flow.DisposeBackKey();
    _popupSystem->DestroyPopupImmediate(templateId, location);
    SellXPopupStateFlow::RethrowUnlessCancelledBy(failure, token);
}

platform::Task<std::optional<std::string>> GameStateCalendar::ProcessLoop(platform::CancellationToken token) {
    const Context& ctx = context();
    while (!token.IsCancellationRequested()) {
        // The position of a wait in this list is the winner index tested below: 0 is a click, 1
        // the back key, 2 the end of the event and the remaining one the timer. A wait that is
        // added or moved needs its branch adjusted too.
        std::vector<SellXPopupStateFlow::Wait> waits{
            [this](platform::CancellationToken race) { return _flow.WaitForComponentClick(race); },
            [this](platform::CancellationToken race) { return _flow.WaitForBackButton(race); },
            SellXPopupStateFlow::WaitForEventEndTime(ctx.evt),
            [](platform::CancellationToken race) { return SellXPopupStateFlow::WaitMilliseconds(CalendarTickMilliseconds, race); },
        };
        auto racing = SellXPopupStateFlow::Race(std::move(waits), token);
        const int winner = co_await racing;
        // A negative index means that no wait won, so the loop ends without a close source, just
        // as it does when the token is already cancelled.
        if (winner < 0) co_return std::nullopt;

        if (winner == 0) {
            DynamicComponent* clicked = _flow.clickedComponent;
            // Without a component there is nothing to handle, so a new race starts with fresh
            // waits.
            if (!clicked) continue;
            // The claim is on record before the button's own grant runs, whatever that grant does.
            if (CalendarDayComponent* day = GetCalendarDayFromComponent(clicked)) OnDayRewardClaimed(day->dayNumber());
            auto handling = SellXPopupStateFlow::HandleClick(_sellxPopupSystem, clicked,
                                                             SellXPopupStateFlow::ClickContextOf(ctx, BaseTemplateId()), token);
            if ((co_await handling).close) {
                // Closing claims a reward that is still open. If the closing click was itself a
                // claim, its day is already in _claimedDays and is not claimed a second time.
                auto claiming = AutoClaimAvailableReward(token);
                co_await claiming;
                co_return std::string("x button");
            }
        } else if (winner == 1) {
            auto handling = SellXPopupStateFlow::HandleBackKey(_sellxPopupSystem, _baseTemplate,
                                                               SellXPopupStateFlow::ClickContextOf(ctx, BaseTemplateId()), token);
            const ISellXPopupSystem::ClickResult result = co_await handling;
            if (result.close) {
                auto claiming = AutoClaimAvailableReward(token);
                co_await claiming;
                co_return std::string("back button");
            }
        } else if (winner == 2) {
            // Expiry leaves at once, without the automatic claim that the other two ways of
            // closing make.
            co_return std::string("event expired");
        } else {
            // The components are updated first, because the missed days are collected from their
            // current states.
            UpdateAllCalendarDays();
            UpdateMissedDaysFromComponents();
        }
    }
    co_return std::nullopt;
}

void GameStateCalendar::ReportScreenOpened() {
    if (_analyticsSystem) _analyticsSystem->Report("calendar screen opened", context().evt->GetGroupAnalyticsProperties());
}

void GameStateCalendar::ReportScreenClosed(const std::optional<std::string>& closeSource) {
    if (_playSoundHandler) _playSoundHandler->Invoke(PlaySoundRequest{AudioNames::UI_POPUP_CLOSE, 0, 0, {}});
    AnyMap properties = context().evt->GetGroupAnalyticsProperties();
    // Without a source the key is still sent, with an empty value, so the property is present in
    // each closed report.
    if (closeSource) properties["calendar_close_source"] = *closeSource;
    else properties["calendar_close_source"] = std::any();
    if (_analyticsSystem) _analyticsSystem->Report("calendar screen closed", properties);
}

void GameStateCalendar::InitializeCalendarDays() {
    _calendarDayComponents.clear();
    // The frame is still hidden here: a day counts as active by its own flag.
    if (_baseTemplate)
        for (auto* day : _baseTemplate->gameObject()->FindAllInChildren<CalendarDayComponent>(true))
            if (day->gameObject()->activeSelf()) _calendarDayComponents.push_back(day);
    // The first opening fixes the start of the calendar. Later openings find the stored text and
    // keep it; text that cannot be parsed counts as unset and is replaced by the current time.
    if (ReadDate("CalendarStartTime") == platform::DateTime::MinValue)
        Bag().Set("CalendarStartTime", platform::DateTimeFormat::Format(platform::DateTime::Now(), DatePattern));
    // The stored sets must be in place before the update below passes them to the components.
    LoadCalendarState();
    UpdateAllCalendarDays();
}

void GameStateCalendar::LoadCalendarState() {
    _claimedDays = ParseDaysString(Bag().GetString("ClaimedDays", ""));
    _missedDays = ParseDaysString(Bag().GetString("MissedDays", ""));
}

// Both dates are read from the bag once per pass, so whoever changes them must write the bag
// before calling this. The components receive the addresses of the member sets, not copies.
void GameStateCalendar::UpdateAllCalendarDays() {
    const platform::DateTime start = ReadDate("CalendarStartTime");
    const platform::DateTime lastClaim = ReadDate("LastClaimTime");
    for (auto* day : _calendarDayComponents) {
        day->SetCalendarStartTime(start);
        day->UpdateCalendarProgress(lastClaim, &_claimedDays, &_missedDays);
    }
}

void GameStateCalendar::UpdateMissedDaysFromComponents() {
    if (_calendarDayComponents.empty()) return;
    // A day component that finds its day missed adds it to the set it holds, which is this one:
    // what is new is measured against the stored text, or it would never be stored.
    const DaySet stored = ParseDaysString(Bag().GetString("MissedDays", ""));
    // Suppose "2" is stored and a component has added 4 to _missedDays. The union is {2, 4}, which
    // differs from {2}, so "2,4" is written. With nothing new the union equals the stored set and
    // the bag is left alone.
    DaySet missed = stored;
    missed.insert(_missedDays.begin(), _missedDays.end());
    for (auto* day : _calendarDayComponents)
        if (day->currentState() == CalendarDayState::Missed) missed.insert(day->dayNumber());
    if (missed == stored) return;
    // Assigning into the member changes its contents but not its address, so the pointers held by
    // the components stay valid.
    _missedDays = std::move(missed);
    const std::string text = SerializeDays(_missedDays);
    Bag().Set("MissedDays", text);
    GameLogger::LogTrace("[GameStateCalendar] Updated missed days: " + text);
}

// The set and the bag are brought up to date before the components are refreshed, because
// UpdateAllCalendarDays reads LastClaimTime back from the bag. For example, claiming day 3 after 1
// and 2 stores "1,2,3" with 3 as CurrentDayIndex.
void GameStateCalendar::OnDayRewardClaimed(int32_t day) {
    _claimedDays.insert(day);
    Bag().Set("CurrentDayIndex", day);
    Bag().Set("LastClaimTime", platform::DateTimeFormat::Format(platform::DateTime::Now(), DatePattern));
    Bag().Set("ClaimedDays", SerializeDays(_claimedDays));
    UpdateAllCalendarDays();
    UpdateMissedDaysFromComponents();
    GameLogger::LogTrace(std::string("[") + CalendarTag + "] Day " + std::to_string(day) + " reward claimed. Next day will show unlock timer.");
}

// A click counts for a day when it lands on the day component itself or on that day's claim
// button, which is matched by pointer. Any other component, such as a different purchase button,
// gives null, and the caller then records no claim.
CalendarDayComponent* GameStateCalendar::GetCalendarDayFromComponent(DynamicComponent* clicked) const {
    if (_calendarDayComponents.empty() || !clicked) return nullptr;
    if (auto* day = dynamic_cast<CalendarDayComponent*>(clicked)) return day;
    if (auto* button = dynamic_cast<PurchaseButtonComponent*>(clicked)) {
        for (auto* day : _calendarDayComponents)
            if (day->GetClaimButton() == button) return day;
    }
    return nullptr;
}

// Claims at most one day, the first open one in component order, and does nothing if there is
// none.
platform::Task<> GameStateCalendar::AutoClaimAvailableReward(platform::CancellationToken token) {
    CalendarDayComponent* open = nullptr;
    for (auto* day : _calendarDayComponents) {
        // The set is checked as well as the state, so a day already recorded as claimed is passed
        // over even if its component still shows it as claimable.
        if (day->currentState() == CalendarDayState::Claimable && !_claimedDays.contains(day->dayNumber())) {
            open = day;
            break;
        }
    }
    if (!open) co_return;
    const int32_t day = open->dayNumber();
    const std::string dayText = std::to_string(day);
    PurchaseButtonComponent* claimButton = open->GetClaimButton();
    GameLogger::LogTrace(std::string("[") + CalendarTag + "] Auto-claiming reward for day " + dayText + " on popup close.");
    // Recorded before the click is handled, in the same order as a manual claim, so the record
    // stands even if the handling throws or is cancelled.
    OnDayRewardClaimed(day);
    if (!claimButton) {
        GameLogger::LogTrace(std::string("[") + CalendarTag + "] Auto-claimed reward for day " + dayText + " (logical only - no claim button found).");
        co_return;
    }
    auto handling = SellXPopupStateFlow::HandleClick(_sellxPopupSystem, claimButton,
                                                     SellXPopupStateFlow::ClickContextOf(context(), BaseTemplateId()), token);
    // The result is ignored, since the popup is already closing and its close flag could change
    // nothing.
    co_await handling;
    GameLogger::LogTrace(std::string("[") + CalendarTag + "] Auto-claim visual processing completed for day " + dayText + ".");
}

}  // namespace quorvex

/*
 * Declares the calendar state, the context it runs on and the day bookkeeping behind it. The
 * context supplies the event, whose bag is the lasting record, while the member sets and component
 * pointers are the working copy for one open popup. OnRun leads through RunCalendar into
 * ProcessLoop, and the bookkeeping methods are called from there on opening, on each timer tick
 * and on each claim. The two static functions convert between a day set and its stored text.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/compat/DateTime.h"
#include "platform/messaging/IRequestHandler.h"
#include "platform/messaging/ISubscriber.h"

#include "Game/GameAnalyticsSystem/IGameAnalyticsSystem.h"
#include "Game/GameManager/GameStateBase.h"
#include "Hub/LiveOps/SellXPopupStateFlow.h"
#include "Messages/Audio/Sound.h"
#include "Messages/UI/Screens.h"
#include "SellX/Popups/IPopupSystem.h"
#include "SellX/Popups/ISellXPopupSystem.h"

namespace quorvex {

class CalendarDayComponent;
class IHudScreen;
class IResourceHudScreen;
class IResourceLocatorsController;
class SellXCalendarEvent;

// The state reads the event, the placement and the resource objects itself, and also passes the
// whole context on when a click or the back key is handled.
struct GameStateCalendarContext {
    using CallbackTask = std::function<platform::Task<>(platform::CancellationToken)>;

    // Must not be null, because the state dereferences it from the start of its run without a
    // check.
    std::shared_ptr<SellXCalendarEvent> evt;
    std::string placement;
    std::shared_ptr<IResourceHudScreen> resourceHudScreen;
    std::shared_ptr<IHudScreen> hudScreen;
    std::shared_ptr<IHudScreen> bottomHudScreen;
    std::shared_ptr<IResourceLocatorsController> resourceLocatorsController;
    CallbackTask onRewardsDispensed;
    CallbackTask showBadgesTask;
    CallbackTask hideBadgesTask;
};

// The daily-reward calendar of a live-ops calendar event: its days fed from the event's bag, a
// claim recorded before the claim button's own grant, and the close reported with its source.
class GameStateCalendar final : public GameStateBase<GameStateCalendarContext> {
public:
    using Context = GameStateCalendarContext;
    using DaySet = std::set<int32_t>;
    using SoundHandler = platform::IRequestHandler<PlaySoundRequest, PlaySoundResponse>;

    GameStateCalendar(std::shared_ptr<platform::ISubscriber<ButtonClickedMessage>> clickSubscriber, std::shared_ptr<IPopupSystem> popupSystem,
                      std::shared_ptr<IGameAnalyticsSystem> analyticsSystem, std::shared_ptr<ISellXPopupSystem> sellxPopupSystem,
                      std::shared_ptr<SoundHandler> playSoundHandler);

    // Comma-separated day numbers; blanks around a number are dropped, anything else is skipped.
    static DaySet ParseDaysString(const std::string& text);
    // Ascending, joined by "," without blanks.
    static std::string SerializeDays(const DaySet& days);

protected:
    platform::Task<> OnRun(platform::CancellationToken cancellationToken) override;
    void OnSuspend() override {}
    void OnResume() override {}

private:
    platform::Task<> RunCalendar(platform::CancellationToken token);
    // Returns what closed the calendar: "x button", "back button" or "event expired". An empty
    // result means that the loop ended through cancellation or without a winning wait.
    platform::Task<std::optional<std::string>> ProcessLoop(platform::CancellationToken token);
    void ReportScreenOpened();
    void ReportScreenClosed(const std::optional<std::string>& closeSource);

    // The day bookkeeping over the event's bag.
    void InitializeCalendarDays();
    void LoadCalendarState();
    void UpdateAllCalendarDays();
    void UpdateMissedDaysFromComponents();
    void OnDayRewardClaimed(int32_t day);
    // Returns null if the click belongs to no day, which callers treat as nothing to claim.
    CalendarDayComponent* GetCalendarDayFromComponent(DynamicComponent* clicked) const;
    platform::Task<> AutoClaimAvailableReward(platform::CancellationToken token);
    platform::DateTime ReadDate(const std::string& key) const;
    StateBag& Bag() const;
    std::string BaseTemplateId() const;

    std::shared_ptr<IPopupSystem> _popupSystem;
    std::shared_ptr<ISellXPopupSystem> _sellxPopupSystem;
    std::shared_ptr<IGameAnalyticsSystem> _analyticsSystem;
    std::shared_ptr<SoundHandler> _playSoundHandler;
    SellXPopupStateFlow _flow;
    // Not owned, and null until the popup has been shown without errors. It is fetched from the
    // popup system by template id, and that popup is destroyed at the end of the run.
    DynamicTemplate* _baseTemplate = nullptr;
    // Borrowed from the template's object tree and limited to days whose own active flag was set
    // on opening, so days switched on later are not picked up.
    std::vector<CalendarDayComponent*> _calendarDayComponents;
    // The day components are given the addresses of both sets, so the sets must stay in place
    // while the popup exists.
    DaySet _claimedDays;
    // Components can insert into this set directly, so it may be ahead of the bag until
    // UpdateMissedDaysFromComponents stores the difference.
    DaySet _missedDays;
};

}  // namespace quorvex

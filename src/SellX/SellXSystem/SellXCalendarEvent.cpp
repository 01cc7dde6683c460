/*
 * Runs a calendar event whose rewards come from numbered template variables and whose current day
 * comes from the event's state bag. Initialisation copies the rewards out of the template data,
 * and CreateTemplateData writes them back together with the event data for the badge. Starting
 * places the badge and begins loading the template, ending undoes both, and a badge tap produces a
 * reaction that carries the event. Day numbers start at 1, the stored index at 0.
 */
#include "SellX/SellXSystem/SellXCalendarEvent.h"

#include <algorithm>

#include "Constants/ForgetContexts.h"
#include "Utils/Logging/GameLogger.h"
#include "Utils/TaskExtensions.h"

namespace quorvex {

using platform::CancellationToken;
using platform::Task;

namespace {

// Day 3 gives "_Var.DailyReward3".
std::string DailyRewardKey(int32_t day) { return "_Var.DailyReward" + std::to_string(day); }

}  // namespace

SellXCalendarEvent::SellXCalendarEvent(CreationParameters parameters, std::shared_ptr<ISellXProxyService>,
                                       std::shared_ptr<IBadgeSystem> badgeSystem)
    : SellXTemplateEvent(std::move(parameters), std::move(badgeSystem)) {}

int32_t SellXCalendarEvent::CurrentTierIndex() const {
    // The size is made signed before the subtraction, so an empty calendar gives -1 instead of a
    // huge unsigned number.
    const int32_t last = static_cast<int32_t>(_dailyRewards.size()) - 1;
    const int32_t current = const_cast<SellXCalendarEvent*>(this)->GetEventStateBag().GetInt("CurrentDayIndex", 0);
    // With seven rewards the last index is 6, so a stored 9 gives 6 and a stored -2 gives 0. With
    // no rewards the outer max still returns 0.
    return std::max(0, std::min(current, last));
}

void SellXCalendarEvent::InitializeEventData(const SellX_Event& data) {
    InitializeBadgeAndTemplateData(data);
    _dailyRewards.clear();
    for (int32_t day = 1; day <= 7; ++day) {
        auto found = _templateData.find(DailyRewardKey(day));
        if (found != _templateData.end()) _dailyRewards[day] = found->second;
    }
    // Must follow the loop above, because the index is limited by the number of rewards just read.
    const int32_t today = CurrentTierIndex() + 1;
    if (auto found = _dailyRewards.find(today); found != _dailyRewards.end())
        GameLogger::LogTrace("[SellXCalendarEvent] Saving the cache data for day " + std::to_string(today) + "/ " + found->second + ".");
    // New data may name another template. The old one is unloaded only when the id really changed,
    // and not on the first initialisation, when none has been recorded.
    if (GetTemplateId() != _loadedBaseTemplateId) {
        if (!_loadedBaseTemplateId.empty()) UnloadTemplate(_loadedBaseTemplateId);
        _loadedBaseTemplateId = GetTemplateId();
    }
    RegisterKindAssets();
}

// Returns a reference to the event's own template data, not a copy, so changes made by a caller
// stay in the event.
TemplateDataBag& SellXCalendarEvent::CreateTemplateData() {
    for (const auto& [day, reward] : _dailyRewards) _templateData[DailyRewardKey(day)] = reward;
    AddEventData(_templateData);
    return _templateData;
}

AnyMap SellXCalendarEvent::GetGroupAnalyticsProperties() const {
    AnyMap properties;
    properties["sellx campaign name"] = CampaignName();
    properties["sellx event name"] = EventState()->name;
    const int32_t day = CurrentTierIndex() + 1;
    properties["calendar_current_day"] = day;
    auto found = _dailyRewards.find(day);
    // A day without a reward reports an empty string, so the property is present either way.
    properties["calendar_current_day_reward"] = found == _dailyRewards.end() ? std::string() : found->second;
    return properties;
}

Task<SellXEvent::Reaction> SellXCalendarEvent::OnStart(CancellationToken) {
    // The badge callback holds only a weak reference, so it does not keep the event alive; once
    // the event is gone it returns an empty map.
    if (_hasBadgeEnabled) EmplaceBadge(CreateTemplateData(), [weak = weak_from_this()] {
            auto self = std::static_pointer_cast<SellXCalendarEvent>(weak.lock());
            return self ? self->GetGroupAnalyticsProperties() : AnyMap();
        });
    // The start does not wait for the template. The load runs under the event's own token, not the
    // one passed to this call.
    TaskExtensions::ForgetQuietly(LoadTemplate(GetTemplateId(), EventToken()), ForgetContexts::SellXCalendarEvent2);
    co_return nullptr;
}

Task<SellXEvent::Reaction> SellXCalendarEvent::OnEnd(CancellationToken) {
    RemoveBadge();
    UnloadTemplate(GetTemplateId());
    co_return nullptr;
}

Task<SellXEvent::Reaction> SellXCalendarEvent::OnBadge(std::string, CancellationToken) {
    auto reaction = std::make_shared<OpenCalendarReaction>();
    reaction->evt = std::static_pointer_cast<SellXCalendarEvent>(shared_from_this());
    reaction->source = "calendar badge tapped";
    reaction->placement = "calendar badge tapped";
    co_return reaction;
}

}  // namespace quorvex

/*
 * Runs an event whose visible result is a popup. Badge taps and placements both lead to
 * MakeReaction, which packs the template, its data and the event's state into a ShowPopupReaction;
 * showing it is left to whoever receives the reaction. The badge follows the event's life: OnStart
 * places or refreshes it through UpdateBadge, and OnEnd removes it.
 */
#include "SellX/SellXSystem/SellXPopupEvent.h"

#include "Constants/ForgetContexts.h"
#include "SellX/SellXSystem/PopupPlacementEventModule.h"
#include "Utils/TaskExtensions.h"

namespace quorvex {

using platform::CancellationToken;
using platform::Task;

SellXPopupEvent::SellXPopupEvent(CreationParameters parameters, std::shared_ptr<IBadgeSystem> badgeSystem)
    : SellXTemplateEvent(std::move(parameters), std::move(badgeSystem)) {
    // The callback captures this without a share in ownership, so the module must not outlive the
    // event.
    AddModule(std::make_unique<PopupPlacementEventModule>(
        *this, _timeHandler, [this](PopupPlacement placement, std::string name, CancellationToken token) {
            return OnPlacement(placement, std::move(name), token);
        }));
}

void SellXPopupEvent::InitializeEventData(const SellX_Event& data) {
    InitializeBadgeAndTemplateData(data);
    RegisterKindAssets();
}

std::string SellXPopupEvent::badgeContext() {
    // Without a badge system the result is empty text, the same as for a placement that has no
    // context.
    return _badgeSystem ? _badgeSystem->GetBadgeContext(_badgePlacement).value_or("") : std::string();
}

TemplateDataBag SellXPopupEvent::GetTemplateData() {
    // AddEventData works on the stored bag itself, and the caller then gets the bag by value.
    AddEventData(_templateData);
    return _templateData;
}

std::shared_ptr<ShowPopupReaction> SellXPopupEvent::MakeReaction(std::string placement) {
    auto reaction = std::make_shared<ShowPopupReaction>();
    reaction->Owner = shared_from_this();
    reaction->TemplateId = GetTemplateId();
    reaction->TemplateData = GetTemplateData();
    // The reaction does not own the bag; it is a plain pointer, while Owner holds a share in the
    // event.
    reaction->EventStateBag = &GetEventStateBag();
    reaction->EndTime = GetEndTime();
    reaction->EventData = GetEventData();
    reaction->Placement = std::move(placement);
    return reaction;
}

IBadgeSystem::AnalyticsSource SellXPopupEvent::AnalyticsSource() {
    // The badge may outlive the event.
    return [weak = weak_from_this()] {
        auto self = weak.lock();
        return self ? self->GetAnalyticsProperties() : AnyMap();
    };
}

void SellXPopupEvent::UpdateBadge() {
    if (!_badgeSystem) return;
    // Two flags give four cases: enabled without a view places a badge, enabled with a view
    // updates it in place, disabled with a view removes it, and disabled without a view does
    // nothing.
    const bool live = _badgeView.Get() != nullptr;
    if (_hasBadgeEnabled && !live) {
        EmplaceBadge(GetTemplateData(), AnalyticsSource());
    } else if (_hasBadgeEnabled) {
        // The update is not awaited, so UpdateBadge returns without its result.
        TaskExtensions::ForgetQuietly(
            _badgeSystem->UpdateBadge(_badgeView, _badgePlacement, BadgeRecord(), GetEventData(), true, GetTemplateData(),
                                      AnalyticsSource(), &GetEventStateBag(), GetCampaignStateBag(), EventToken()),
            ForgetContexts::SellXPopupEvent1);
    } else if (live) {
        RemoveBadge();
    }
}

Task<SellXEvent::Reaction> SellXPopupEvent::OnStart(CancellationToken) {
    UpdateBadge();
    co_return nullptr;
}

Task<SellXEvent::Reaction> SellXPopupEvent::OnEnd(CancellationToken) {
    RemoveBadge();
    co_return nullptr;
}

Task<SellXEvent::Reaction> SellXPopupEvent::OnBadge(std::string, CancellationToken) { co_return MakeReaction("badge tapped"); }

// The placement argument is not used. The reaction carries the text instead, which GetPlacement
// parses when asked.
Task<SellXEvent::Reaction> SellXPopupEvent::OnPlacement(PopupPlacement, std::string analyticsSource, CancellationToken) {
    co_return MakeReaction(std::move(analyticsSource));
}

}  // namespace quorvex

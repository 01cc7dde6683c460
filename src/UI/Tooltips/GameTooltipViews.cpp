/*
 * Fills the concrete tooltip views with text, resources or both, each from its matching request
 * data type. A view casts the request to the type it needs and throws if that fails, so a template
 * paired with the wrong data shows up at once. Resource views share a helper that picks out the
 * resource group and passes it to the present handler, with the view's container as parent. The
 * field descriptions and registrations at the end make the views and their template parts known to
 * the platform's type system.
 */
#include "UI/Tooltips/GameTooltipViews.h"

#include "Data/Tooltips/EvolveTooltipTextOnlyRequestData.h"
#include "Data/Tooltips/TooltipResourcesOnlyRequestData.h"
#include "Data/Tooltips/TooltipTextAndResourcesRequestData.h"
#include "Data/Tooltips/TooltipTextOnlyRequestData.h"
#include "platform/Exceptions.h"
#include "platform/render/animation/PlaybackWait.h"
#include "platform/scene/Fields.h"
#include "platform/tasks/Waits.h"

namespace quorvex {

namespace {

using Labels = std::vector<platform::ObjectRef<platform::TextLabel>>;

// Writes one text to all labels in the list. References that no longer resolve are skipped, and an
// empty list is fine.
void SetAll(const Labels& labels, const std::string& text) {
    for (const auto& labelRef : labels)
        if (platform::TextLabel* label = labelRef.Get()) label->SetText(text);
}

void DeactivateAll(const Labels& labels) {
    for (const auto& labelRef : labels)
        if (platform::TextLabel* label = labelRef.Get()) label->gameObject()->SetActive(false);
}

}  // namespace

// The data is unpacked before the handler is checked, so an unsuitable request type throws even
// when there is no handler to present anything.
void GameTooltipViewHelper::ResolveRequestData(const std::shared_ptr<ITooltipRequestData>& requestData,
                                               ResourcePresentHandler* presentHandler,
                                               platform::RectTransform* container) {
    auto [presentation, group] = GetResourcePresentationDataFromRequestData(requestData);
    if (!presentHandler) return;
    ResourcePresentRequest request;
    // The group is moved out of the local pair, which is not used for it again; the request then
    // holds the shared pointer.
    request.resourceGroup = std::move(group);
    request.parent = container;
    request.resourceViewStyle = presentation.resourceStyle;
    request.resourcePresentationType = ResourcePresentationType::TwoD;
    request.shouldEnableText = true;
    request.withPrefix = true;
    presentHandler->Invoke(request);
}

// Tries the two data types that carry resources in turn. A dynamic_cast of a null pointer gives
// null, so null request data also ends in the exception below.
std::pair<TooltipResourcesPresentationData, std::shared_ptr<IResourceGroup>>
GameTooltipViewHelper::GetResourcePresentationDataFromRequestData(const std::shared_ptr<ITooltipRequestData>& requestData) {
    if (auto* both = dynamic_cast<const TooltipTextAndResourcesRequestData*>(requestData.get()))
        return {both->resourcesPresentationData, both->resourceGroup};
    if (auto* only = dynamic_cast<const TooltipResourcesOnlyRequestData*>(requestData.get()))
        return {only->resourcesPresentationData, only->resourceGroup};
    throw platform::InvalidCastException("[GameTooltipViewHelper] Can not cast given request data to any implemented types.");
}

// Null data and data of another type both throw before any label is changed.
void GameTooltipViewTextOnly::ResolveRequestData(const std::shared_ptr<ITooltipRequestData>& requestData) {
    auto* data = dynamic_cast<const TooltipTextOnlyRequestData*>(requestData.get());
    if (!data)
        throw platform::InvalidCastException(
            "[GameTooltipViewTextOnly] Can not cast given request data to target type (i.e. TooltipTextOnlyRequestData)");
    SetAll(_texts, data->localizedText);
}

// Playback starts during the call, not when the task is awaited. Without a player the task is
// already complete, so callers can await it either way. Show does not start this animation; it has
// to be requested separately.
platform::Task<> GameTooltipViewTextOnlyWithAnimation::PlayAnimation(platform::CancellationToken cancellationToken) {
    platform::PlayableDirector* player = _timelinePlayer.Get();
    if (!player) return platform::Task<>::Completed();
    player->Play(_animation.Get());
    // The wait gets an object reference instead of the raw pointer, since the player may be
    // destroyed while it is still playing.
    platform::ObjectRef<platform::PlayableDirector> playerRef = player;
    return platform::WaitWhilePlaying(playerRef, std::move(cancellationToken)).ToTask();
}

// The helper accepts two data types but hands back no text, so the request is cast again here.
// Only TooltipTextAndResourcesRequestData satisfies both steps.
void GameTooltipViewTextAndResources::ResolveRequestData(const std::shared_ptr<ITooltipRequestData>& requestData) {
    GameTooltipViewHelper::ResolveRequestData(requestData, _presentResourceHandler.get(), _resourceContainer.Get());
    auto* data = dynamic_cast<const TooltipTextAndResourcesRequestData*>(requestData.get());
    if (!data)
        throw platform::InvalidCastException(
            "[GameTooltipViewTextAndResources] Can not cast given request data to target type (i.e. "
            "TooltipTextAndResourcesRequestData)");
    SetAll(_texts, data->localizedText);
}

// Needs no cast of its own, as the helper does the type check. Data with text and resources is
// accepted too; its text is simply not shown.
void GameTooltipViewResourcesOnly::ResolveRequestData(const std::shared_ptr<ITooltipRequestData>& requestData) {
    GameTooltipViewHelper::ResolveRequestData(requestData, _presentResourceHandler.get(), _resourceContainer.Get());
}

// The cast comes first, so either all four label groups are written or none is. An empty string in
// the data clears its labels but leaves them active.
void EvolveTooltipViewTextOnly::ResolveRequestData(const std::shared_ptr<ITooltipRequestData>& requestData) {
    auto* data = dynamic_cast<const EvolveTooltipTextOnlyRequestData*>(requestData.get());
    if (!data)
        throw platform::InvalidCastException(
            "[EvolveTooltipViewTextOnly] Can not cast given request data to target type (i.e. EvolveTooltipViewTextOnly)");
    SetAll(_topTypeTexts, data->topTypeText);
    SetAll(_topValueTexts, data->topValueText);
    SetAll(_skillTitleTexts, data->skillTitle);
    SetAll(_skillDescriptionTexts, data->skillDescription);
}

// Switches the label objects off and keeps their text. ResolveRequestData sets text without
// activating anything, so labels hidden here stay hidden when new data arrives.
void EvolveTooltipViewTextOnly::HideTopValueAndTitleTexts() {
    DeactivateAll(_topValueTexts);
    DeactivateAll(_skillTitleTexts);
}

// Does nothing when the template has no pip.
void EvolveTooltipViewTextOnly::SetRedPipActive(bool active) {
    if (platform::GameObject* pip = _redPip.Get()) pip->SetActive(active);
}

// Inherit adds the base view's fields, so only the fields new to this class are listed.
void GameTooltipViewTextOnly::DescribeFields(platform::Fields<GameTooltipViewTextOnly>& fields) {
    fields.Inherit<GameTooltipViewBase>().Add("_texts", &GameTooltipViewTextOnly::_texts);
}

// Inherits from the text view, not from the base directly, and so gets _texts together with the
// base fields.
void GameTooltipViewTextOnlyWithAnimation::DescribeFields(platform::Fields<GameTooltipViewTextOnlyWithAnimation>& fields) {
    fields.Inherit<GameTooltipViewTextOnly>()
        .Add("_timelinePlayer", &GameTooltipViewTextOnlyWithAnimation::_timelinePlayer)
        .Add("_animation", &GameTooltipViewTextOnlyWithAnimation::_animation);
}

// _presentResourceHandler is not listed, since it is a service and not a part of the template.
void GameTooltipViewTextAndResources::DescribeFields(platform::Fields<GameTooltipViewTextAndResources>& fields) {
    fields.Inherit<GameTooltipViewBase>()
        .Add("_resourceContainer", &GameTooltipViewTextAndResources::_resourceContainer)
        .Add("_texts", &GameTooltipViewTextAndResources::_texts);
}

void GameTooltipViewResourcesOnly::DescribeFields(platform::Fields<GameTooltipViewResourcesOnly>& fields) {
    fields.Inherit<GameTooltipViewBase>().Add("_resourceContainer", &GameTooltipViewResourcesOnly::_resourceContainer);
}

// The names given as strings must stay in step with the members when one is renamed.
void EvolveTooltipViewTextOnly::DescribeFields(platform::Fields<EvolveTooltipViewTextOnly>& fields) {
    fields.Inherit<GameTooltipViewBase>()
        .Add("_topTypeTexts", &EvolveTooltipViewTextOnly::_topTypeTexts)
        .Add("_topValueTexts", &EvolveTooltipViewTextOnly::_topValueTexts)
        .Add("_skillTitleTexts", &EvolveTooltipViewTextOnly::_skillTitleTexts)
        .Add("_skillDescriptionTexts", &EvolveTooltipViewTextOnly::_skillDescriptionTexts)
        .Add("_redPip", &EvolveTooltipViewTextOnly::_redPip);
}

// One entry for each concrete view. GameTooltipViewBase has none, as its pure virtual
// ResolveRequestData means it cannot be instantiated.
PLATFORM_REGISTER_TYPE(GameTooltipViewTextOnly)
PLATFORM_REGISTER_TYPE(GameTooltipViewTextOnlyWithAnimation)
PLATFORM_REGISTER_TYPE(GameTooltipViewTextAndResources)
PLATFORM_REGISTER_TYPE(GameTooltipViewResourcesOnly)
PLATFORM_REGISTER_TYPE(EvolveTooltipViewTextOnly)

}  // namespace quorvex

/*
 * Implements the widgets of the evolve screen: a skill node, a button and a level requirement
 * label. They hold no game rules; callers tell them what to show, and they pass it on to the scene
 * objects wired in through their described fields. The node also plays two timelines on one
 * director, so starting one replaces the other. Some missing references throw and others are
 * skipped, as noted at the methods.
 */
#include "UI/Evolve/EvolveWidgets.h"

#include "Constants/MagicNumbers.h"
#include "platform/Exceptions.h"
#include "platform/compat/Format.h"
#include "platform/render/animation/PlaybackWait.h"
#include "platform/scene/Fields.h"
#include "platform/tasks/Waits.h"

namespace quorvex {

namespace {

constexpr float RedPipShift = 26.0f;

// The director comes as a reference by value, so the coroutine owns its copy across the wait.
// Cancellation is not suppressed here, unlike in the fly texts.
platform::Task<> WhilePlaying(platform::ObjectRef<platform::PlayableDirector> director,
                              platform::CancellationToken cancellationToken) {
    auto wait = platform::WaitWhilePlaying(director, cancellationToken);
    co_await wait;
}

}  // namespace

platform::RectTransform* EvolveSkillComponent::GetRectTransform() const { return gameObject()->rectTransform(); }

platform::RectTransform* EvolveSkillComponent::GetBoxImageRectTransform() const {
    // An empty list throws, but a first entry whose image is gone gives null, so callers have two
    // cases to handle.
    if (_takenVineBoxImages.empty()) throw platform::ArgumentOutOfRangeException("index");
    auto* image = _takenVineBoxImages.front().Get();
    return image ? image->gameObject()->rectTransform() : nullptr;
}

// The side matters only for small skills; a big one uses the same position on both sides. A
// missing locator throws.
void EvolveSkillComponent::SetTooltipLocatorPosition(bool isSmallSkill) {
    auto* locator = _tooltipLocator.Get();
    if (!locator) throw platform::NullReferenceException();
    float x = MagicNumbers::BIG_EVOLVE_TOOLTIP_X_POSITION;
    float y = MagicNumbers::BIG_EVOLVE_TOOLTIP_Y_POSITION;
    if (isSmallSkill && _isOnLeftSide) {
        x = MagicNumbers::LEFT_SIDE_EVOLVE_TOOLTIP_X_POSITION;
        y = MagicNumbers::LEFT_SIDE_EVOLVE_TOOLTIP_Y_POSITION;
    } else if (isSmallSkill) {
        x = MagicNumbers::RIGHT_SIDE_EVOLVE_TOOLTIP_X_POSITION;
        y = MagicNumbers::RIGHT_SIDE_EVOLVE_TOOLTIP_Y_POSITION;
    }
    // Only x and y are replaced; the depth set in the scene stays.
    locator->SetLocalPosition({x, y, locator->localPosition().z});
}

void EvolveSkillComponent::SetVineAsTaken() {
    // Entries whose image is missing are skipped, so a partly wired node still changes the rest.
    for (const auto& image : _takenVineImages) {
        if (auto* vine = image.Get()) vine->sprite = _takenVineSprite;
    }
    for (const auto& image : _takenVineBoxImages) {
        if (auto* box = image.Get()) box->sprite = _takenVineBoxSprite;
    }
}

platform::Task<> EvolveSkillComponent::PlayIdleAnimation(platform::CancellationToken cancellationToken) {
    auto self = KeepAlive<EvolveSkillComponent>();
    // The node waits 0.2 s before the loop starts. The director is looked up after the pause, so
    // one destroyed meanwhile is found to be null and not used.
    co_await platform::Delay(0.2, cancellationToken);
    platform::ObjectRef<platform::PlayableDirector> director = _director;
    if (auto* player = director.Get()) {
        player->Play(_idleTimelineAsset.Get());
        // The mode belongs to the director and not to the timeline. PlaySkillAcquired leaves it on
        // Hold, so it has to be set again for every play.
        player->extrapolationMode = platform::DirectorWrapMode::Loop;
        player->Play();
    }
    co_await WhilePlaying(director, cancellationToken);
}

platform::Task<> EvolveSkillComponent::PlaySkillAcquired(platform::CancellationToken cancellationToken) {
    auto self = KeepAlive<EvolveSkillComponent>();
    platform::ObjectRef<platform::PlayableDirector> director = _director;
    if (auto* player = director.Get()) {
        player->Play(_skillAcquiredTimelineAsset.Get());
        // Replaces the Loop mode that the idle animation may have left on the shared director.
        player->extrapolationMode = platform::DirectorWrapMode::Hold;
        player->Play();
    }
    co_await WhilePlaying(director, cancellationToken);
}

void EvolveSkillComponent::SetRedPipActive(bool isActive) {
    // A node without a pip throws, even when asked to hide it; the button's method of the same
    // name ignores that case.
    auto* pip = _redPip.Get();
    if (!pip) throw platform::NullReferenceException();
    pip->SetActive(isActive);
    // Hiding moves nothing, and a left-side pip stays where the scene put it.
    if (!isActive || _isOnLeftSide) return;
    auto* rect = pip->rectTransform();
    if (!rect) return;
    // Recorded on the first shifted show only. A pip set at x 100 goes to 74, and the next show
    // computes 74 again; reading the current position each time would give 48.
    if (!_redPipSetPosition) _redPipSetPosition = rect->anchoredPosition;
    rect->anchoredPosition = {_redPipSetPosition->x - RedPipShift, _redPipSetPosition->y};
}

// The recorded pip position is not listed, as it is measured at run time and not set in the scene.
void EvolveSkillComponent::DescribeFields(platform::Fields<EvolveSkillComponent>& fields) {
    fields.Add("_director", &EvolveSkillComponent::_director)
        .Add("_skillAcquiredTimelineAsset", &EvolveSkillComponent::_skillAcquiredTimelineAsset)
        .Add("_idleTimelineAsset", &EvolveSkillComponent::_idleTimelineAsset)
        .Add("_tooltipLocator", &EvolveSkillComponent::_tooltipLocator)
        .Add("_redPip", &EvolveSkillComponent::_redPip)
        .Add("_isOnLeftSide", &EvolveSkillComponent::_isOnLeftSide)
        .Add("_takenVineSprite", &EvolveSkillComponent::_takenVineSprite)
        .Add("_takenVineBoxSprite", &EvolveSkillComponent::_takenVineBoxSprite)
        .Add("_takenVineImages", &EvolveSkillComponent::_takenVineImages)
        .Add("_takenVineBoxImages", &EvolveSkillComponent::_takenVineBoxImages);
}

void EvolveButtonComponent::SetTextColor(bool hasEnoughAmount) {
    // Returns without restoring a colour, so a label that has turned red stays red when the amount
    // suffices later.
    if (hasEnoughAmount) return;
    if (auto* text = _buttonText.Get()) text->color = {1, 0, 0, 1};
}

void EvolveButtonComponent::SetIconCurrency(int32_t iconIndex) {
    // The index goes into a rich text sprite tag: 3 gives the tag for sprite 3, followed by a
    // space and an x.
    if (auto* text = _buyText.Get()) text->SetText(platform::Format("<sprite={0}> x", iconIndex));
}

void EvolveButtonComponent::SetEvolveButtonText(std::string text) {
    if (auto* label = _buttonText.Get()) label->SetText(std::move(text));
}

void EvolveButtonComponent::SetRedPipActive(bool isActive) {
    if (auto* pip = _redPip.Get()) pip->SetActive(isActive);
}

void EvolveButtonComponent::DescribeFields(platform::Fields<EvolveButtonComponent>& fields) {
    fields.Add("_buttonText", &EvolveButtonComponent::_buttonText)
        .Add("_buyText", &EvolveButtonComponent::_buyText)
        .Add("_redPip", &EvolveButtonComponent::_redPip);
}

void EvolveLevelRequiredComponent::SetEvolveLevelReqText(std::string evolveLevelReqText) {
    // A missing label is ignored, as in the button's setters.
    if (auto* label = _evolveLevelReqText.Get()) label->SetText(std::move(evolveLevelReqText));
}

void EvolveLevelRequiredComponent::DescribeFields(platform::Fields<EvolveLevelRequiredComponent>& fields) {
    fields.Add("_evolveLevelReqText", &EvolveLevelRequiredComponent::_evolveLevelReqText);
}

PLATFORM_REGISTER_TYPE(EvolveSkillComponent)
PLATFORM_REGISTER_TYPE(EvolveButtonComponent)
PLATFORM_REGISTER_TYPE(EvolveLevelRequiredComponent)

}  // namespace quorvex

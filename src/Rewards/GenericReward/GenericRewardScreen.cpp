/*
 * Switches the parts of the reward overlay on and off and plays its show, tap and hide timelines,
 * returning tasks that last as long as the playback. The three timelines share one director, so
 * starting one replaces the one before it. Input blocking is kept apart from visibility:
 * ShowAnimated turns it on and HideAnimated turns it off once its timeline has ended. Scene
 * references are tested before use, so a missing part is skipped.
 */
#include "Rewards/GenericReward/GenericRewardScreen.h"

#include <utility>

#include "platform/render/animation/PlaybackWait.h"
#include "platform/scene/Fields.h"
#include "platform/tasks/Waits.h"

namespace quorvex {

void GenericRewardScreen::SetOverlayParts(bool active) {
    if (auto* backdrop = _blackBackgroundImage.Get()) backdrop->gameObject()->SetActive(active);
    if (auto* title = _animatedTitle.Get()) title->gameObject()->SetActive(active);
    if (auto* tapText = _tapToContinueText.Get()) tapText->SetActive(active);
}

// Sets the flag on the canvas group and on the image together, because BlocksInput needs both to
// be true.
void GenericRewardScreen::SetBackdropBlocking(bool blocking) {
    if (auto* group = _blackBackgroundCanvas.Get()) group->blocksRaycasts = blocking;
    if (auto* backdrop = _blackBackgroundImage.Get()) backdrop->raycastTarget = blocking;
}

// Also needs the backdrop to be active in the hierarchy: after HideImmediate the answer is false
// even if both flags are still set.
bool GenericRewardScreen::BlocksInput() const {
    auto* group = _blackBackgroundCanvas.Get();
    auto* backdrop = _blackBackgroundImage.Get();
    return group && group->blocksRaycasts && backdrop && backdrop->raycastTarget &&
           backdrop->gameObject()->activeInHierarchy();
}

void GenericRewardScreen::ShowImmediate() {
    gameObject()->SetActive(true);
    SetOverlayParts(true);
}

// The blocking flags keep their values here; the inactive backdrop is what makes BlocksInput
// false.
void GenericRewardScreen::ShowImmediateEmpty() {
    gameObject()->SetActive(true);
    SetOverlayParts(false);
}

void GenericRewardScreen::HideImmediate() { gameObject()->SetActive(false); }

// Not a coroutine: playback starts during the call itself, and the returned task covers the
// waiting alone.
platform::Task<> GenericRewardScreen::PlayAndWait(platform::ObjectRef<platform::TimelineAsset> timeline,
                                                  platform::CancellationToken cancellationToken) {
    auto director = _timelineDirector;
    if (auto* player = director.Get()) {
        player->SetPlayableAsset(timeline.Get());
        player->Play();
    }
    return platform::WaitWhilePlaying(director, platform::Phase::Update, std::move(cancellationToken)).ToTask();
}

platform::Task<> GenericRewardScreen::ShowAnimated(std::string titleText, platform::CancellationToken cancellationToken) {
    auto self = KeepAlive<GenericRewardScreen>();
    ShowImmediate();
    PlaySound(OverlayAppearSound);
    // Starts the timeline now but waits for it last, so that blocking and the title are set before
    // the coroutine first suspends on the playback.
    auto wait = PlayAndWait(_showTimeline, cancellationToken);
    SetBackdropBlocking(true);
    if (auto* title = _animatedTitle.Get()) title->Setup(titleText, TitleTextAnimation::AnimationMode::External);
    co_await wait;
}

platform::Task<> GenericRewardScreen::ShowTapToCollect(platform::CancellationToken cancellationToken) {
    auto self = KeepAlive<GenericRewardScreen>();
    gameObject()->SetActive(true);
    co_await PlayAndWait(_showTapCollectTimeline, cancellationToken);
}

platform::Task<> GenericRewardScreen::HideAnimated(platform::CancellationToken cancellationToken) {
    // Holds the screen over the wait, since its members are used again afterwards.
    auto self = KeepAlive<GenericRewardScreen>();
    PlaySound(TapToCollectSound);
    co_await PlayAndWait(_hideTimeline, cancellationToken);
    // Comes after the wait so that the backdrop keeps taking input until the hide timeline has
    // ended.
    SetBackdropBlocking(false);
}

void GenericRewardScreen::FastForwardCurrentAnimation() {
    auto* player = _timelineDirector.Get();
    if (!player) return;
    // Moving the time alone would not redraw the pose; Evaluate applies the last frame without
    // waiting for the next update.
    player->SetTime(player->duration());
    player->Evaluate();
}

platform::Transform* GenericRewardScreen::GetLayoutParent() const {
    auto* grid = _superGridLayoutGroup.Get();
    return grid ? grid->transform() : nullptr;
}

// Three rewards fill one row of three, four make two rows of two, five make rows of three and two,
// and eight make two rows of four.
void GenericRewardScreen::AdjustLayoutToElementsCount(int32_t elementsCount) {
    auto* grid = _superGridLayoutGroup.Get();
    if (!grid) return;
    if (elementsCount == 4) {
        grid->constraint = platform::GridLayoutGroup::Constraint::FixedColumnCount;
        grid->constraintCount = 2;
    } else if (elementsCount > 5) {
        grid->constraint = platform::GridLayoutGroup::Constraint::FixedRowCount;
        grid->constraintCount = 2;
    } else {
        grid->constraint = platform::GridLayoutGroup::Constraint::FixedColumnCount;
        grid->constraintCount = 3;
    }
}

// Registers the scene references by name; a reference added to the class needs its own entry here.
void GenericRewardScreen::DescribeFields(platform::Fields<GenericRewardScreen>& fields) {
    using S = GenericRewardScreen;
    fields.Add("_timelineDirector", &S::_timelineDirector)
        .Add("_showTimeline", &S::_showTimeline)
        .Add("_showTapCollectTimeline", &S::_showTapCollectTimeline)
        .Add("_hideTimeline", &S::_hideTimeline)
        .Add("_blackBackgroundImage", &S::_blackBackgroundImage)
        .Add("_blackBackgroundCanvas", &S::_blackBackgroundCanvas)
        .Add("_superGridLayoutGroup", &S::_superGridLayoutGroup)
        .Add("_animatedTitle", &S::_animatedTitle)
        .Add("_tapToContinueText", &S::_tapToContinueText)
        .Add("_directModeLayout", &S::_directModeLayout);
}

PLATFORM_REGISTER_TYPE(GenericRewardScreen)

}  // namespace quorvex

/*
 * Drives the van through two director fields, one for the curtain and one for the moves between
 * pages. Both follow the same path: assign the timeline, play it, then wait until the director
 * stops. The curtain has an awaitable form and a fire-and-forget form built on it, and a page move
 * picks its timeline from a table by the number of its transition type. Playing a curtain or
 * placing the van also activates the screen's object, so either one undoes an earlier Hide.
 */
#include "Hub/Screens/VanScreen.h"

#include <cstdint>
#include <string>

#include "Constants/ForgetContexts.h"
#include "Utils/TaskExtensions.h"
#include "platform/Exceptions.h"
#include "platform/render/animation/PlaybackWait.h"
#include "platform/scene/Fields.h"
#include "platform/tasks/Waits.h"

namespace quorvex {

namespace {

using TimelineField = platform::ObjectRef<platform::TimelineAsset> VanScreen::*;

// By the numbers of MetaMainScreenTransitionType; None (12) has no timeline.
constexpr std::array<TimelineField, 12> kVanTransitionTimelines{
    &VanScreen::_characterToMetaTimeline,   &VanScreen::_characterToTrialsTimeline, &VanScreen::_metaToCharacterTimeline,
    &VanScreen::_metaToTrialsTimeline,      &VanScreen::_trialsToCharacterTimeline, &VanScreen::_trialsToMetaTimeline,
    &VanScreen::_evolveToCharacterTimeline, &VanScreen::_evolveToMetaTimeline,      &VanScreen::_evolveToTrialsTimeline,
    &VanScreen::_storeToCharacterTimeline,  &VanScreen::_storeToTrialsTimeline,     &VanScreen::_storeToMetaTimeline,
};

}  // namespace

void VanScreen::Show() { gameObject()->SetActive(true); }

void VanScreen::Hide() { gameObject()->SetActive(false); }

// Not a coroutine itself: it hands back the task of PlayCurtainAsync, which does the checks and
// the waiting.
platform::Task<> VanScreen::PlayCurtainIntroAnimationAsync(platform::CancellationToken cancellationToken) {
    return PlayCurtainAsync(_curtainIntroTimeline, cancellationToken);
}

platform::Task<> VanScreen::PlayCurtainOutroAnimationAsync(platform::CancellationToken cancellationToken) {
    return PlayCurtainAsync(_curtainOutroTimeline, cancellationToken);
}

platform::Task<> VanScreen::PlayCurtainAsync(platform::ObjectRef<platform::TimelineAsset> timeline,
                                             platform::CancellationToken cancellationToken) {
    const platform::ObjectRef<platform::PlayableDirector> director = _curtainPlayableDirector;
    // Checked before anything is activated, so a missing curtain cannot make a hidden van appear.
    if (director.IsNull() || timeline.IsNull()) co_return;
    // The coroutine outlives this call, so it keeps the screen alive until the wait is over.
    auto self = KeepAlive<VanScreen>();
    // Both objects must be active before Play, because a director on an inactive object does not
    // run.
    gameObject()->SetActive(true);
    director->gameObject()->SetActive(true);
    // Intro and outro share this director, so whichever is still running is cut off before the
    // asset is swapped and the new one starts.
    director->Stop();
    director->SetPlayableAsset(timeline.Get());
    director->Play();
    auto playing = platform::WaitWhilePlaying(director, cancellationToken);
    co_await playing;
}

// The caller gets no task back and cannot tell when the curtain is done; code that must follow the
// animation needs the async form.
void VanScreen::PlayCurtainIntroAnimation(platform::CancellationToken cancellationToken) {
    TaskExtensions::ForgetQuietly(PlayCurtainIntroAnimationAsync(cancellationToken), ForgetContexts::VanScreenCurtainIntro1);
}

void VanScreen::PlayCurtainOutroAnimation(platform::CancellationToken cancellationToken) {
    TaskExtensions::ForgetQuietly(PlayCurtainOutroAnimationAsync(cancellationToken), ForgetContexts::VanScreenCurtainOutro1);
}

// The index is not checked here, so the type must be 0 to 11: 0 gives _characterToMetaTimeline and
// 11 _storeToMetaTimeline. None is 12, one past the end, and has to be filtered out by the caller.
platform::ObjectRef<platform::TimelineAsset> VanScreen::TransitionTimeline(MetaMainScreenTransitionType transitionType) const {
    return this->*kVanTransitionTimelines[static_cast<size_t>(transitionType)];
}

platform::Task<> VanScreen::PlayScreenTransitionAnimation(MetaMainScreenTransitionType transitionType,
                                                          platform::CancellationToken cancellationToken) {
    const auto value = static_cast<int32_t>(transitionType);
    // Compared as a signed number so that a negative value is caught too. None itself passes this
    // test and is handled just below: 12 completes, 13 throws. As this is a coroutine, the
    // exception reaches the caller through the task.
    if (value < 0 || value > static_cast<int32_t>(MetaMainScreenTransitionType::None))
        throw platform::ArgumentOutOfRangeException(
            "transitionType", "Specified argument was out of the range of valid values. Actual value was " +
                                  std::to_string(value) + ".");
    if (transitionType == MetaMainScreenTransitionType::None) co_return;
    auto self = KeepAlive<VanScreen>();
    const platform::ObjectRef<platform::PlayableDirector> director = _playableDirector;
    director->SetPlayableAsset(TransitionTimeline(transitionType).Get());
    director->Play();
    auto playing = platform::WaitWhilePlaying(director, cancellationToken);
    co_await playing;
}

// Moves the van along x in its parent's space and keeps the other two axes: from (2, 1, 5), a call
// with 7 gives (7, 1, 5). The screen is shown first, so a hidden van becomes visible.
void VanScreen::SetVanToXPosition(float xPosition) {
    Show();
    auto* van = _vanTransform.Get();
    const platform::Vector3 position = van->localPosition();
    van->SetLocalPosition({xPosition, position.y, position.z});
}

// Local x, the same space SetVanToXPosition writes, so a value read here can be passed back
// unchanged.
float VanScreen::GetVanXPosition() const { return _vanTransform->localPosition().x; }

// Each outline is optional; a missing one does not keep the other from switching.
void VanScreen::SetOutlineActiveState(bool enabled) {
    if (auto* outline = _outlineGameObject.Get()) outline->SetActive(enabled);
    if (auto* secrets = _secretsOutlineGameObject.Get()) secrets->SetActive(enabled);
}

// Ties each field name to its member. The transition table picks by member pointer, so the order
// here has no effect on which timeline a move plays.
void VanScreen::DescribeFields(platform::Fields<VanScreen>& fields) {
    using V = VanScreen;
    fields.Add("_vanTransform", &V::_vanTransform)
        .Add("_playableDirector", &V::_playableDirector)
        .Add("_curtainPlayableDirector", &V::_curtainPlayableDirector)
        .Add("_curtainIntroTimeline", &V::_curtainIntroTimeline)
        .Add("_curtainOutroTimeline", &V::_curtainOutroTimeline)
        .Add("_metaToCharacterTimeline", &V::_metaToCharacterTimeline)
        .Add("_metaToTrialsTimeline", &V::_metaToTrialsTimeline)
        .Add("_characterToMetaTimeline", &V::_characterToMetaTimeline)
        .Add("_characterToTrialsTimeline", &V::_characterToTrialsTimeline)
        .Add("_trialsToCharacterTimeline", &V::_trialsToCharacterTimeline)
        .Add("_trialsToMetaTimeline", &V::_trialsToMetaTimeline)
        .Add("_evolveToCharacterTimeline", &V::_evolveToCharacterTimeline)
        .Add("_evolveToMetaTimeline", &V::_evolveToMetaTimeline)
        .Add("_evolveToTrialsTimeline", &V::_evolveToTrialsTimeline)
        .Add("_storeToCharacterTimeline", &V::_storeToCharacterTimeline)
        .Add("_storeToTrialsTimeline", &V::_storeToTrialsTimeline)
        .Add("_storeToMetaTimeline", &V::_storeToMetaTimeline)
        .Add("_outlineGameObject", &V::_outlineGameObject)
        .Add("_secretsOutlineGameObject", &V::_secretsOutlineGameObject);
}

PLATFORM_REGISTER_TYPE(VanScreen)

}  // namespace quorvex

/*
 * Plays the announcement for one feature: a sound, the picture and title that belong to the
 * feature, the entry timeline once and then the idle timeline in a loop. A small table maps the
 * feature to its scene objects and title key, so ShowScreen needs no branch per feature. The
 * playable director is shared by both timelines, and the idle one starts only after the wait on
 * the entry has ended without cancellation.
 */
#include "Hub/FeatureUnlock/MetaFeatureUnlockScreen.h"

#include <string>

#include "platform/render/animation/PlaybackWait.h"
#include "platform/scene/Fields.h"
#include "platform/tasks/SuppressCancellationThrow.h"
#include "platform/tasks/Waits.h"

#include "Constants/AudioNames.h"

namespace quorvex {

namespace {

constexpr const char* kUnlockIntroSound = AudioNames::SCREEN_UNLOCK_INTRO;

// The rows hold pointers to members rather than objects, so one static row serves every instance
// of the screen; ShowScreen binds it to its own instance with this->*.
struct UnlockFeatureRow {
    platform::ObjectRef<platform::GameObject> MetaFeatureUnlockScreen::*picture;
    platform::ObjectRef<TitleTextAnimation> MetaFeatureUnlockScreen::*title;
    const char* titleKey;
};

// The rows are function-local statics, so the returned pointer stays valid for the rest of the
// program. Null means that the feature has no picture or title, as for Play.
const UnlockFeatureRow* UnlockFeatureRowOf(SelectedBottomHudComponent feature) {
    using S = MetaFeatureUnlockScreen;
    static const UnlockFeatureRow store{&S::_storeScreen, &S::_animatedTitleStore, "UNLOCK.SCREEN_STORE"};
    static const UnlockFeatureRow character{&S::_characterScreen, &S::_animatedTitleCharacter, "UNLOCK.SCREEN_CHARACTERS"};
    static const UnlockFeatureRow trials{&S::_trialsScreen, &S::_animatedTitleTrials, "UNLOCK.SCREEN_TRIALS"};
    static const UnlockFeatureRow evolve{&S::_evolvecreen, &S::_animatedTitleEvolve, "UNLOCK.SCREEN_EVOLVE"};
    switch (feature) {
        case SelectedBottomHudComponent::Store: return &store;
        case SelectedBottomHudComponent::Character: return &character;
        case SelectedBottomHudComponent::Trials: return &trials;
        case SelectedBottomHudComponent::Evolve: return &evolve;
        default: return nullptr;
    }
}

}  // namespace

platform::Task<> MetaFeatureUnlockScreen::ShowScreen(SelectedBottomHudComponent selectedBottomHudComponent,
                                                     platform::CancellationToken cancellationToken) {
    // Held in the coroutine frame until the end, because the members are read again after the wait
    // and the caller may have forgotten the task.
    auto self = KeepAlive<MetaFeatureUnlockScreen>();
    PlaySound(kUnlockIntroSound);
    if (const UnlockFeatureRow* row = UnlockFeatureRowOf(selectedBottomHudComponent)) {
        if (auto* picture = (this->*row->picture).Get()) picture->SetActive(true);
        if (auto* title = (this->*row->title).Get())
            title->Setup(LocalizeString(row->titleKey), TitleTextAnimation::AnimationMode::External);
    }

    const platform::ObjectRef<platform::PlayableDirector> director = _playableDirector;
    if (auto* player = director.Get()) {
        // The entry must not loop, or the wait below would not end by itself.
        player->extrapolationMode = platform::DirectorWrapMode::None;
        player->SetPlayableAsset(_showScreenAnimation.Get());
        player->Play();
    }
    auto playing = platform::WaitWhilePlaying(director, cancellationToken);
    // A cancelled wait returns here like a finished one, which is why the token is checked again
    // before the idle loop starts.
    co_await platform::SuppressCancellationThrow(std::move(playing));

    // The reference is resolved again, since the director may have been destroyed during the wait
    // and the earlier pointer would then dangle.
    auto* player = director.Get();
    if (!player || cancellationToken.IsCancellationRequested()) co_return;
    player->extrapolationMode = platform::DirectorWrapMode::Loop;
    player->SetPlayableAsset(_idleScreenAnimation.Get());
    player->Play();
}

// The names are plain strings that the compiler does not compare with the members, so renaming a
// member leaves its described name unchanged.
void MetaFeatureUnlockScreen::DescribeFields(platform::Fields<MetaFeatureUnlockScreen>& fields) {
    using S = MetaFeatureUnlockScreen;
    fields.Add("_storeScreen", &S::_storeScreen)
        .Add("_trialsScreen", &S::_trialsScreen)
        .Add("_evolvecreen", &S::_evolvecreen)
        .Add("_characterScreen", &S::_characterScreen)
        .Add("_playableDirector", &S::_playableDirector)
        .Add("_showScreenAnimation", &S::_showScreenAnimation)
        .Add("_idleScreenAnimation", &S::_idleScreenAnimation)
        .Add("_animatedTitleStore", &S::_animatedTitleStore)
        .Add("_animatedTitleCharacter", &S::_animatedTitleCharacter)
        .Add("_animatedTitleTrials", &S::_animatedTitleTrials)
        .Add("_animatedTitleEvolve", &S::_animatedTitleEvolve);
}

PLATFORM_REGISTER_TYPE(MetaFeatureUnlockScreen)

}  // namespace quorvex

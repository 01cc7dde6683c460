/*
 * Presents an enemy with its texts, one framed image and one element icon, and plays the timelines
 * for opening, for the tap prompt and for closing. SetEnemyIntro clears the earlier frames and
 * icons before it switches on the fitting ones. The timelines share the single _playableDirector,
 * so starting one replaces another, and each start sets the wrap mode it needs. HideTapContinue
 * ends the looping prompt.
 */
#include "Level/Screens/QuorvexEnemyIntroScreen.h"

#include "Constants/AudioNames.h"
#include "platform/render/animation/PlaybackWait.h"
#include "platform/scene/Fields.h"
#include "platform/tasks/Waits.h"

namespace quorvex {

void QuorvexEnemyIntroScreen::SetEnemyIntro(const std::string& enemyName, const std::string& enemyDescription,
                                            EnemyType enemyType, ElementType elementType,
                                            platform::ObjectRef<platform::Sprite> enemyImage,
                                            const std::string& introEnemyType) {
    // The three labels are dereferenced directly and must be assigned, whereas the frames and
    // icons may be unset.
    _enemyName->SetText(enemyName);
    _enemyType->SetText(introEnemyType);
    _enemyDescription->SetText(enemyDescription);
    // Clearing comes first because the code below only switches things on: a screen reused for an
    // Elite enemy after a Boss would otherwise show both frames.
    HideAllEnemySprites();
    HideAllElementTypes();

    platform::Image* frame = nullptr;
    // Basic and Swarm share a frame, so a Swarm enemy of type Fire lights _commonSprite and
    // _fireTypeTransform. There is no default case: a value outside the list leaves frame null and
    // no image is shown.
    switch (enemyType) {
        case EnemyType::Basic:
        case EnemyType::Swarm: frame = _commonSprite.Get(); break;
        case EnemyType::Elite: frame = _eliteSprite.Get(); break;
        case EnemyType::Boss: frame = _bossSprite.Get(); break;
    }
    if (frame) {
        frame->sprite = enemyImage;
        frame->gameObject()->SetActive(true);
    }

    platform::GameObject* icon = nullptr;
    switch (elementType) {
        case ElementType::Plant: icon = _plantTypeTransform.Get(); break;
        case ElementType::Electricity: icon = _electricityTypeTransform.Get(); break;
        case ElementType::Acid: icon = _acidTypeTransform.Get(); break;
        case ElementType::Fire: icon = _fireTypeTransform.Get(); break;
    }
    if (icon) icon->SetActive(true);
}

void QuorvexEnemyIntroScreen::HideAllEnemySprites() {
    for (const auto* frame : {&_commonSprite, &_eliteSprite, &_bossSprite})
        if (auto* image = frame->Get()) image->gameObject()->SetActive(false);
}

void QuorvexEnemyIntroScreen::HideAllElementTypes() {
    for (const auto* icon : {&_plantTypeTransform, &_electricityTypeTransform, &_acidTypeTransform, &_fireTypeTransform})
        if (auto* object = icon->Get()) object->SetActive(false);
}

platform::Task<> QuorvexEnemyIntroScreen::WhilePlaying(platform::CancellationToken cancellationToken) {
    // The reference is copied into the coroutine frame, so the wait follows this director even if
    // the field is assigned anew meanwhile.
    const platform::ObjectRef<platform::PlayableDirector> director = _playableDirector;
    auto playing = platform::WaitWhilePlaying(director, cancellationToken);
    co_await playing;
}

platform::Task<> QuorvexEnemyIntroScreen::PlayOnce(const char* sound, platform::TimelineAsset* timeline,
                                                   platform::CancellationToken cancellationToken) {
    // Holds the screen across the await. DoShowAnimation and DoHideAnimation return this task
    // directly and have no hold of their own.
    auto self = KeepAlive<QuorvexEnemyIntroScreen>();
    PlaySound(sound);
    auto* director = _playableDirector.Get();
    // Set on each play because ShowTapToCollect leaves the shared director looping, and a looping
    // timeline would not let the wait below end by itself.
    director->extrapolationMode = platform::DirectorWrapMode::None;
    director->SetPlayableAsset(timeline);
    director->Play();
    co_await WhilePlaying(cancellationToken);
}

platform::Task<> QuorvexEnemyIntroScreen::DoShowAnimation(platform::CancellationToken cancellationToken) {
    return PlayOnce(AudioNames::UI_POPUP_OPEN, _showScreenAnimation.Get(), std::move(cancellationToken));
}

platform::Task<> QuorvexEnemyIntroScreen::DoHideAnimation(platform::CancellationToken cancellationToken) {
    return PlayOnce(AudioNames::UI_POPUP_CLOSE, _hideScreenAnimation.Get(), std::move(cancellationToken));
}

platform::Task<> QuorvexEnemyIntroScreen::ShowTapToCollect(platform::CancellationToken cancellationToken) {
    auto self = KeepAlive<QuorvexEnemyIntroScreen>();
    _tabToContinueButton->SetActive(true);
    auto* director = _playableDirector.Get();
    // The prompt repeats until HideTapContinue stops the director or the token is cancelled, so a
    // caller that awaits this task needs one of the two to get past it.
    director->extrapolationMode = platform::DirectorWrapMode::Loop;
    director->SetPlayableAsset(_showTapContinueTimeline.Get());
    director->Play();
    co_await WhilePlaying(cancellationToken);
}

void QuorvexEnemyIntroScreen::HideTapContinue() {
    // Stopping the director is what lets a pending ShowTapToCollect finish; hiding the button
    // alone would leave the timeline looping.
    _playableDirector->Stop();
    _tabToContinueButton->SetActive(false);
}

void QuorvexEnemyIntroScreen::DescribeFields(platform::Fields<QuorvexEnemyIntroScreen>& fields) {
    using S = QuorvexEnemyIntroScreen;
    // Each string repeats its member's name exactly, _tabToContinueButton included, so renaming a
    // member touches both halves of its entry.
    fields.Add("_playableDirector", &S::_playableDirector)
        .Add("_showScreenAnimation", &S::_showScreenAnimation)
        .Add("_hideScreenAnimation", &S::_hideScreenAnimation)
        .Add("_showTapContinueTimeline", &S::_showTapContinueTimeline)
        .Add("_enemyName", &S::_enemyName)
        .Add("_enemyType", &S::_enemyType)
        .Add("_enemyDescription", &S::_enemyDescription)
        .Add("_commonSprite", &S::_commonSprite)
        .Add("_eliteSprite", &S::_eliteSprite)
        .Add("_bossSprite", &S::_bossSprite)
        .Add("_plantTypeTransform", &S::_plantTypeTransform)
        .Add("_electricityTypeTransform", &S::_electricityTypeTransform)
        .Add("_acidTypeTransform", &S::_acidTypeTransform)
        .Add("_fireTypeTransform", &S::_fireTypeTransform)
        .Add("_tabToContinueButton", &S::_tabToContinueButton);
}

PLATFORM_REGISTER_TYPE(QuorvexEnemyIntroScreen)

}  // namespace quorvex

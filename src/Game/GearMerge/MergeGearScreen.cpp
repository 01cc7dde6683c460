/*
 * Drives the view of the merge popup: window transitions, slot and preview texts, the merge-all
 * windows, and the timed animations that its caller awaits. The setters tolerate missing scene
 * references and simply change nothing. The animations are coroutines that hold the screen while
 * suspended and look up scene objects again after each wait, since those may be destroyed in
 * between. All three timelines share one director, so they are meant to be played one after
 * another.
 */
#include "Game/GearMerge/MergeGearScreen.h"

#include <utility>

#include "platform/render/animation/AnimationCurveCodec.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/Fields.h"
#include "platform/tasks/Waits.h"
#include "Constants/AudioNames.h"
#include "UI/ScreenReferences.h"

namespace quorvex {

namespace {

}  // namespace

// The object is activated before the animator is awaited, so the opening transition runs on an
// active window. Without an animator the task completes right after the sound is requested.
platform::Task<> MergeGearScreen::Show(platform::CancellationToken token) {
    auto self = KeepAlive<MergeGearScreen>();
    gameObject()->SetActive(true);
    PlaySound(AudioNames::UI_POPUP_OPEN);
    if (auto* animator = _windowAnimator.Get()) co_await animator->Show(std::move(token));
}

platform::Task<> MergeGearScreen::Hide(platform::CancellationToken token) {
    auto self = KeepAlive<MergeGearScreen>();
    PlaySound(AudioNames::UI_POPUP_CLOSE);
    if (auto* animator = _windowAnimator.Get()) co_await animator->Hide(std::move(token));
}

void MergeGearScreen::SetInteractable(bool interactable) {
    if (auto* group = _canvasGroup.Get()) group->interactable = interactable;
}

// A screen without a canvas group counts as interactable, so a missing reference never makes the
// caller believe that input is locked.
bool MergeGearScreen::IsInteractable() const {
    auto* group = _canvasGroup.Get();
    return !group || group->interactable;
}

void MergeGearScreen::SetSlot3Active(bool active) { SetActiveIfPresent(_slot3, active); }

// The category's numeric value is the index, so the icon list must follow the order of GearType. A
// value outside the list, including a negative one that the cast turns into a huge index, is
// ignored.
void MergeGearScreen::SetOpacity(GearType category, float alpha) {
    const auto index = static_cast<size_t>(category);
    if (index < _categoryIcons.size())
        if (auto* icon = _categoryIcons[index].Get()) icon->alpha = alpha;
}

void MergeGearScreen::SetGearSortText(const std::string& text) { SetTextIfPresent(_sortText, text); }

void MergeGearScreen::SetGearPreviewData(const std::string& oldStat, const std::string& newStat, const std::string& oldMaxLevel,
                                         const std::string& newMaxLevel, const std::string& name, bool isWeapon) {
    SetTextIfPresent(_previewOldStatText, oldStat);
    SetTextIfPresent(_previewNewStatText, newStat);
    SetTextIfPresent(_previewOldMaxLevelText, oldMaxLevel);
    SetTextIfPresent(_previewNewMaxLevelText, newMaxLevel);
    SetTextIfPresent(_previewNameText, name);
    SetTextIfPresent(_gearStatTitle, isWeapon ? "ATK" : "HP");
}

void MergeGearScreen::SetMergeGearInfo(const std::string& oldGearMaxLevel, const std::string& newGearMaxLevel,
                                       const std::string& oldGearStat, const std::string& newGearStat, const std::string& newGearText,
                                       bool isAttack) {
    SetTextIfPresent(_oldGearMaxLevelText, oldGearMaxLevel);
    SetTextIfPresent(_newGearMaxLevelText, newGearMaxLevel);
    SetTextIfPresent(_oldGearStat, oldGearStat);
    SetTextIfPresent(_newGearStat, newGearStat);
    // The new stat appears in two labels, which have to be written together to stay equal.
    SetTextIfPresent(_newGearStatValue, newGearStat);
    SetTextIfPresent(_newGearText, newGearText);
    SetTextIfPresent(_statTitle, isAttack ? "ATK" : "HP");
}

void MergeGearScreen::ShowGearPreview(bool shown) { SetActiveIfPresent(_gearPreview, shown); }
namespace {

// A window shown is drawn over the screen's parts created after it.
void ShowInFront(const platform::ObjectRef<platform::GameObject>& window, bool shown) {
    SetActiveIfPresent(window, shown);
    if (auto* object = window.Get(); object && shown) object->transform()->SetAsLastSibling();
}

}  // namespace

void MergeGearScreen::ShowMergeAllWindow(bool shown) { ShowInFront(_mergeAllWindow, shown); }
void MergeGearScreen::ShowMergeAllResultWindow(bool shown) { ShowInFront(_mergeAllResultWindow, shown); }

// Plays one timeline on the shared director and finishes after its length; an optional object is
// visible for that time only. With no director or no timeline it ends before switching that object
// on, so nothing is left showing.
platform::Task<> MergeGearScreen::PlayTimeline(platform::TimelineAsset* timeline, platform::GameObject* shownMeanwhile,
                                              platform::CancellationToken token) {
    auto self = KeepAlive<MergeGearScreen>();
    auto* player = _director.Get();
    if (!player || !timeline) co_return;
    // The raw pointer is wrapped before the wait because the object may be destroyed during it;
    // the lookup afterwards then yields null and is skipped.
    const platform::ObjectRef<platform::GameObject> shown = shownMeanwhile;
    if (auto* live = shown.Get()) live->SetActive(true);
    player->SetPlayableAsset(timeline);
    player->Play();
    // A timed wait of the timeline's length, not a poll of the player.
    co_await platform::Delay(timeline->duration, std::move(token));
    if (auto* live = shown.Get()) live->SetActive(false);
}

// Scales a tile along the curve for 0.4 seconds and then puts its scale back. The tile should be
// at its resting scale on entry, because that value is both the base of the curve and what is
// restored.
platform::Task<> MergeGearScreen::PlayGearSelectionAnimation(platform::Transform* gearTransform, platform::CancellationToken token) {
    auto self = KeepAlive<MergeGearScreen>();
    if (!gearTransform) co_return;
    const platform::ObjectRef<platform::Transform> tile = gearTransform;
    const platform::Vector3 start = gearTransform->localScale();
    constexpr float duration = 0.4f;
    float elapsed = 0.0f;
    while (elapsed < duration && !token.IsCancellationRequested()) {
        auto* live = tile.Get();
        if (!live) co_return;
        // Always multiplies the starting scale, never the current one, so the factors do not pile
        // up. With frames of 0.125 seconds the curve is read at 0, 0.3125, 0.625 and 0.9375.
        live->SetLocalScale(start * _gearSelectionAnimationCurve.Evaluate(elapsed / duration));
        elapsed += platform::Runtime::Current().deltaTime();
        co_await platform::NextFrame(platform::Phase::Update, token);
    }
    // The curve is not read at exactly 1, so the last frame may leave an in-between size.
    // Restoring here corrects that, and also covers a loop that ended because the token was
    // cancelled.
    if (auto* live = tile.Get()) live->SetLocalScale(start);
}

// Not a coroutine itself: it hands on the task of the shared player, which does the waiting and
// holds the screen.
platform::Task<> MergeGearScreen::PlayMergeAnimation(platform::CancellationToken token) {
    return PlayTimeline(_mergeTimeline.Get(), nullptr, std::move(token));
}

platform::Task<> MergeGearScreen::PlayMergeAnimationReset(platform::CancellationToken token) {
    return PlayTimeline(_mergeResetTimeline.Get(), nullptr, std::move(token));
}

platform::Task<> MergeGearScreen::PlayMergeAllAnimation(platform::CancellationToken token) {
    return PlayTimeline(_mergeAllTimeline.Get(), _mergeAllGameObject.Get(), std::move(token));
}

// Only the horizontal place changes, measured in the space of the text's parent; height and depth
// stay as laid out in the scene. The position is set before playing, so the text starts where it
// was asked for.
platform::Task<> MergeGearScreen::PlayNothingToMergeFlyText(float x, platform::CancellationToken token) {
    auto self = KeepAlive<MergeGearScreen>();
    auto* text = _nothingToMergeFlyText.Get();
    if (!text) co_return;
    auto position = text->transform()->localPosition();
    position.x = x;
    text->transform()->SetLocalPosition(position);
    co_await text->Play(std::move(token));
}

// Pairs each member with the name it is registered under. The name is a plain string that the
// compiler does not check against the member, so renaming a member leaves its registered name
// unchanged, and a new member has to be added here by hand to be included.
void MergeGearScreen::DescribeFields(platform::Fields<MergeGearScreen>& fields) {
    using C = MergeGearScreen;
    fields.Add("_windowAnimator", &C::_windowAnimator)
        .Add("_canvasGroup", &C::_canvasGroup)
        .Add("_director", &C::_director)
        .Add("_mergeTimeline", &C::_mergeTimeline)
        .Add("_mergeResetTimeline", &C::_mergeResetTimeline)
        .Add("_mergeAllTimeline", &C::_mergeAllTimeline)
        .Add("_mergeAllGameObject", &C::_mergeAllGameObject)
        .Add("_gearSelectionAnimationCurve", &C::_gearSelectionAnimationCurve)
        .Add("_sortText", &C::_sortText)
        .Add("_categoryIcons", &C::_categoryIcons)
        .Add("_gridLayoutGroup", &C::_gridLayoutGroup)
        .Add("_mergeAllGridLayoutGroup", &C::_mergeAllGridLayoutGroup)
        .Add("_mergeAllResultGridLayoutGroup", &C::_mergeAllResultGridLayoutGroup)
        .Add("_slot1", &C::_slot1)
        .Add("_slot2", &C::_slot2)
        .Add("_slot3", &C::_slot3)
        .Add("_resultSlot", &C::_resultSlot)
        .Add("_gearPreview", &C::_gearPreview)
        .Add("_mergeAllWindow", &C::_mergeAllWindow)
        .Add("_mergeAllResultWindow", &C::_mergeAllResultWindow)
        .Add("_selectedGearImage", &C::_selectedGearImage)
        .Add("_lockedGear", &C::_lockedGear)
        .Add("_previewOldStatText", &C::_previewOldStatText)
        .Add("_previewNewStatText", &C::_previewNewStatText)
        .Add("_previewOldMaxLevelText", &C::_previewOldMaxLevelText)
        .Add("_previewNewMaxLevelText", &C::_previewNewMaxLevelText)
        .Add("_previewNameText", &C::_previewNameText)
        .Add("_gearStatTitle", &C::_gearStatTitle)
        .Add("_oldGearMaxLevelText", &C::_oldGearMaxLevelText)
        .Add("_newGearMaxLevelText", &C::_newGearMaxLevelText)
        .Add("_oldGearStat", &C::_oldGearStat)
        .Add("_newGearStat", &C::_newGearStat)
        .Add("_newGearStatValue", &C::_newGearStatValue)
        .Add("_newGearText", &C::_newGearText)
        .Add("_statTitle", &C::_statTitle)
        .Add("_nothingToMergeFlyText", &C::_nothingToMergeFlyText)
        .Add("_rewardGearComponentPrefab", &C::_rewardGearComponentPrefab);
}

PLATFORM_REGISTER_TYPE(MergeGearScreen)

}  // namespace quorvex

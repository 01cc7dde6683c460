/*
 * Puts prepared values onto the labels, images and reward area of a patrol popup; it calculates
 * and decides nothing itself. OnAwake first saves the normal sprites of the two buttons, which the
 * two lock setters later put back, and both setters share one locked sprite. Reward views hang
 * under a common parent, where ShowGearRewardPreview also places its preview, so ClearRewards
 * empties both together. Hide ends in HideImmediate once the animation is over.
 */
#include "Hub/Patrol/PatrolScreen.h"

#include <cstdio>
#include <utility>

#include "platform/scene/Fields.h"

namespace quorvex {

namespace {

// Switches the whole object the label sits on, not just its text.
void ShowLabel(const platform::ObjectRef<platform::TextLabel>& label, bool shown) {
    if (auto* text = label.Get()) text->gameObject()->SetActive(shown);
}

// Writes the label's present text back with the number behind it: "x" and 20 give "x20". The label
// must therefore still hold only its own text when this runs.
void AppendNumber(const platform::ObjectRef<platform::TextLabel>& label, int32_t number) {
    if (auto* text = label.Get()) text->SetText(text->text() + std::to_string(number));
}

platform::ObjectRef<platform::Sprite> SpriteOf(const platform::ObjectRef<platform::Image>& image) {
    auto* live = image.Get();
    return live ? live->sprite : platform::ObjectRef<platform::Sprite>();
}

// The first text label on the object or below it, inactive ones included.
platform::TextLabel* FirstLabelBelow(platform::GameObject* object) {
    if (auto* label = object->GetComponent<platform::TextLabel>()) return label;
    auto* transform = object->transform();
    // The search goes depth first, so a label deep under child 0 wins over one directly on child
    // 1.
    for (int i = 0; i < transform->childCount(); ++i)
        if (auto* label = FirstLabelBelow(transform->GetChild(i)->gameObject())) return label;
    return nullptr;
}

}  // namespace

void PatrolScreen::OnAwake() {
    // This must run before a lock setter touches the image; taken later, the saved sprite could be
    // the locked one and unlocking would change nothing.
    if (!_claimButtonImage.IsNull()) _claimButtonDefaultSprite = SpriteOf(_claimButtonImage);
    if (!_extraShiftButtonImage.IsNull()) _extraShiftButtonDefaultSprite = SpriteOf(_extraShiftButtonImage);
}

platform::Task<> PatrolScreen::Show(platform::CancellationToken token) {
    auto self = KeepAlive<PatrolScreen>();
    gameObject()->SetActive(true);
    if (auto* animator = _windowAnimator.Get()) co_await animator->Show(std::move(token));
}

platform::Task<> PatrolScreen::Hide(platform::CancellationToken token) {
    auto self = KeepAlive<PatrolScreen>();
    // Without an animator the screen is deactivated at once. An exception out of the animation
    // skips the deactivation below.
    if (auto* animator = _windowAnimator.Get()) co_await animator->Hide(std::move(token));
    HideImmediate();
}

void PatrolScreen::HideImmediate() { gameObject()->SetActive(false); }

void PatrolScreen::SetTimerText(const std::string& timerText) {
    if (auto* label = _timerText.Get()) label->SetText(timerText);
}

void PatrolScreen::SetQuickRewardEnergyRequired(int32_t energyRequired) { AppendNumber(_quickRewardEnergyRequiredText, energyRequired); }

std::string PatrolScreen::RateText(float perHour) {
    char buffer[32];
    // %g keeps six significant digits: 2.50 gives "2.5/h", 12 gives "12/h", and from a million on
    // the exponent form appears. The longest float result fits well within 32 characters.
    std::snprintf(buffer, sizeof buffer, "%g/h", static_cast<double>(perHour));
    return buffer;
}

void PatrolScreen::SetRewardRates(float gearPerHour, float coinsPerHour, float gemsPerHour) {
    if (auto* label = _gearPerHourText.Get()) label->SetText(RateText(gearPerHour));
    if (auto* label = _coinsPerHourText.Get()) label->SetText(RateText(coinsPerHour));
    if (auto* label = _gemsPerHourText.Get()) label->SetText(RateText(gemsPerHour));
}

void PatrolScreen::ClearRewards() {
    auto* parent = _rewardsParent.Get();
    if (!parent) return;
    // Counting down keeps the remaining indexes valid even if a child leaves the parent as soon as
    // it is destroyed.
    for (int i = parent->childCount() - 1; i >= 0; --i) platform::Object::Destroy(parent->GetChild(i)->gameObject());
    if (auto* preview = _gearRewardPreviewInstance.Get()) platform::Object::Destroy(preview);
    _gearRewardPreviewInstance = nullptr;
}

void PatrolScreen::ShowGearRewardPreview(int32_t gearCount) {
    auto* parent = _rewardsParent.Get();
    auto* prefab = _gearRewardPreviewPrefab.Get();
    // Checked before the earlier preview is destroyed, so a missing parent or prefab leaves that
    // preview in place.
    if (!parent || !prefab) return;
    if (auto* earlier = _gearRewardPreviewInstance.Get()) platform::Object::Destroy(earlier);
    auto* preview = platform::Instantiate(prefab, parent);
    _gearRewardPreviewInstance = preview;
    // A count label set on the screen wins; only without one is the new preview searched. If
    // neither has a label, the preview appears without a number.
    platform::TextLabel* count = _gearRewardCountText.Get();
    if (!count) count = FirstLabelBelow(preview);
    if (count) count->SetText(std::to_string(gearCount));
}

void PatrolScreen::SetClaimButtonState(bool canClaim, const std::string& claimInText) {
    ShowLabel(_claimText, canClaim);
    ShowLabel(_claimInText, !canClaim);
    // The countdown is written only while it is visible; when claiming is possible, claimInText is
    // ignored.
    if (auto* label = _claimInText.Get(); label && !canClaim) label->SetText(claimInText);
    auto* image = _claimButtonImage.Get();
    if (!image) return;
    // Unlocking puts back the sprite saved in OnAwake. Locking without a locked sprite leaves the
    // image as it is, so it never goes blank for that reason.
    if (canClaim) image->sprite = _claimButtonDefaultSprite;
    else if (!_lockedButtonSprite.IsNull()) image->sprite = _lockedButtonSprite;
}

void PatrolScreen::SetExtraShiftButtonLocked(bool isLocked) {
    auto* image = _extraShiftButtonImage.Get();
    if (!image) return;
    // Same sprite rule as the claim button with the flag turned round: here true means locked.
    if (!isLocked) image->sprite = _extraShiftButtonDefaultSprite;
    else if (!_lockedButtonSprite.IsNull()) image->sprite = _lockedButtonSprite;
}

void PatrolScreen::DescribeFields(platform::Fields<PatrolScreen>& fields) {
    using S = PatrolScreen;
    // The two saved sprites and the preview instance are left out, because the screen fills them
    // itself at run time.
    fields.Add("_windowAnimator", &S::_windowAnimator)
        .Add("_timerText", &S::_timerText)
        .Add("_quickRewardEnergyRequiredText", &S::_quickRewardEnergyRequiredText)
        .Add("_gearPerHourText", &S::_gearPerHourText)
        .Add("_coinsPerHourText", &S::_coinsPerHourText)
        .Add("_gemsPerHourText", &S::_gemsPerHourText)
        .Add("_rewardsParent", &S::_rewardsParent)
        .Add("_claimText", &S::_claimText)
        .Add("_claimInText", &S::_claimInText)
        .Add("_claimButtonImage", &S::_claimButtonImage)
        .Add("_extraShiftButtonImage", &S::_extraShiftButtonImage)
        .Add("_lockedButtonSprite", &S::_lockedButtonSprite)
        .Add("_gearRewardPreviewPrefab", &S::_gearRewardPreviewPrefab)
        .Add("_gearRewardCountText", &S::_gearRewardCountText);
}

PLATFORM_REGISTER_TYPE(PatrolScreen)

}  // namespace quorvex

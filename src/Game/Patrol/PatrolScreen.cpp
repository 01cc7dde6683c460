/*
 * Fills and animates the patrol popup through references to scene objects. The setters skip a
 * reference that resolves to nothing, so a layout lacking a label still works. Clearing the
 * rewards spares the gear preview, which ShowGearRewardPreview later places back among the reward
 * icons.
 */
#include "Game/Patrol/PatrolScreen.h"

#include <cstdio>
#include <utility>

#include "platform/scene/Fields.h"

namespace quorvex {

namespace {

void SetActive(const platform::ObjectRef<platform::GameObject>& object, bool active) {
    if (auto* target = object.Get()) target->SetActive(active);
}

// Keeps the label's present text as a prefix: a label reading "x" given 5 becomes "x5".
void AppendNumber(const platform::ObjectRef<platform::TextLabel>& label, int32_t number) {
    if (auto* text = label.Get()) text->SetText(text->text() + std::to_string(number));
}

// Every child of the parent but the one kept.
void DestroyChildren(platform::Transform* parent, const platform::GameObject* kept) {
    if (!parent) return;
    // Counting down keeps the indexes still to be visited valid, even if a destroyed child leaves
    // the parent at once.
    for (int i = parent->childCount() - 1; i >= 0; --i) {
        auto* child = parent->GetChild(i)->gameObject();
        if (child != kept) platform::Object::Destroy(child);
    }
}

}  // namespace

platform::Task<> PatrolScreen::Show(platform::CancellationToken token) {
    // Holds the screen alive while the coroutine is suspended in the animation.
    auto self = KeepAlive<PatrolScreen>();
    // The object is activated before its opening animation starts; Hide itself does not deactivate
    // it afterwards.
    gameObject()->SetActive(true);
    PlaySound("ui_popup_open");
    if (auto* animator = _windowAnimator.Get()) co_await animator->Show(std::move(token));
}

platform::Task<> PatrolScreen::Hide(platform::CancellationToken token) {
    auto self = KeepAlive<PatrolScreen>();
    PlaySound("ui_popup_close");
    if (auto* animator = _windowAnimator.Get()) co_await animator->Hide(std::move(token));
}

void PatrolScreen::SetTimerText(const std::string& timerText) {
    if (auto* label = _timerText.Get()) label->SetText(timerText);
}

void PatrolScreen::SetQuickRewardEnergyRequired(int32_t energyRequired) { AppendNumber(_quickRewardEnergyText, energyRequired); }

// %g keeps at most six significant digits, so 12.50 gives "12.5/h", 100 gives "100/h" and 1234567
// gives "1.23457e+06/h". Even the longest results fit well within the 32 bytes.
std::string PatrolScreen::RateText(float perHour) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g/h", static_cast<double>(perHour));
    return buffer;
}

void PatrolScreen::SetRewardRates(float gearPerHour, float coinsPerHour, float gemsPerHour) {
    if (auto* label = _gearRateText.Get()) label->SetText(RateText(gearPerHour));
    if (auto* label = _coinsRateText.Get()) label->SetText(RateText(coinsPerHour));
    if (auto* label = _gemsRateText.Get()) label->SetText(RateText(gemsPerHour));
}

void PatrolScreen::ClearRewards() {
    // The preview may sit under the same parent as the icons, so it is spared here and only
    // hidden; destroying it would leave nothing to show next time.
    DestroyChildren(_rewardsParent.Get(), _gearPreview.Get());
    SetActive(_gearPreview, false);
}

void PatrolScreen::ShowGearRewardPreview(int32_t gearCount) {
    auto* preview = _gearPreview.Get();
    if (!preview) return;
    if (auto* parent = _rewardsParent.Get()) {
        // Passing false keeps the preview's local placement instead of its world position, and the
        // next call puts it after the icons already there.
        preview->transform()->SetParent(parent, false);
        preview->transform()->SetAsLastSibling();
    }
    preview->SetActive(true);
    if (auto* label = _gearPreviewCountText.Get()) label->SetText(std::to_string(gearCount));
}

void PatrolScreen::SetClaimButtonState(bool canClaim, const std::string& claimInText) {
    SetActive(_claimLabel, canClaim);
    SetActive(_claimInLabel, !canClaim);
    // The waiting text is written only while its label is shown; when a claim is possible,
    // claimInText is ignored.
    if (auto* label = _claimInText.Get(); label && !canClaim) label->SetText(claimInText);
    if (auto* image = _claimButtonImage.Get()) image->sprite = canClaim ? _claimDefaultSprite : _claimLockedSprite;
}

void PatrolScreen::DescribeFields(platform::Fields<PatrolScreen>& fields) {
    using S = PatrolScreen;
    // Pairs each member with its name as a string; a new reference needs its own entry here to be
    // described along with the others.
    fields.Add("_windowAnimator", &S::_windowAnimator)
        .Add("_timerText", &S::_timerText)
        .Add("_quickRewardEnergyText", &S::_quickRewardEnergyText)
        .Add("_gearRateText", &S::_gearRateText)
        .Add("_coinsRateText", &S::_coinsRateText)
        .Add("_gemsRateText", &S::_gemsRateText)
        .Add("_rewardsParent", &S::_rewardsParent)
        .Add("_gearPreview", &S::_gearPreview)
        .Add("_gearPreviewCountText", &S::_gearPreviewCountText)
        .Add("_claimLabel", &S::_claimLabel)
        .Add("_claimInLabel", &S::_claimInLabel)
        .Add("_claimInText", &S::_claimInText)
        .Add("_claimButtonImage", &S::_claimButtonImage)
        .Add("_claimDefaultSprite", &S::_claimDefaultSprite)
        .Add("_claimLockedSprite", &S::_claimLockedSprite);
}

PLATFORM_REGISTER_TYPE(PatrolScreen)

}  // namespace quorvex

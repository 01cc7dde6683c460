/*
 * Puts the trial popup's texts and reward amounts into the screen's referenced views and shows the
 * overlay of a claimed reward. References that resolve to nothing are skipped, so a layout may
 * lack some of them.
 */
#include "Level/Trials/TrialsScreenInfo.h"

#include "platform/scene/Fields.h"

namespace quorvex {

namespace {

void ShowAmount(const platform::ObjectRef<ResourceView>& view, int32_t amount) {
    auto* shown = view.Get();
    if (!shown) return;
    shown->gameObject()->SetActive(amount >= 1);
    // An amount of 0 hides the view and leaves its old text; an amount of 1 shows it with "1".
    if (amount >= 1) shown->SetTextValue(std::to_string(amount));
}

}  // namespace

void TrialsScreenInfo::UpdateTextsOnScreen(const std::string& title, const std::string& description) {
    if (auto* label = _titleText.Get()) label->SetText(title);
    if (auto* label = _descriptionText.Get()) label->SetText(description);
}

void TrialsScreenInfo::UpdateRewards(int32_t gems, int32_t remnants, int32_t silverKeys, int32_t goldKeys) {
    // The views are matched by name, not by parameter order: gems come first in the signature,
    // remnants first here.
    ShowAmount(_remnantsReward, remnants);
    ShowAmount(_gemsReward, gems);
    ShowAmount(_silverKeysReward, silverKeys);
    ShowAmount(_goldKeysReward, goldKeys);
}

void TrialsScreenInfo::OverlayRewards() {
    if (auto* overlay = _rewardsOverlay.Get()) overlay->SetActive(true);
    for (const auto* view : {&_remnantsReward, &_gemsReward, &_silverKeysReward, &_goldKeysReward})
        if (auto* shown = view->Get()) shown->PlayShowAnimation();
}

void TrialsScreenInfo::DescribeFields(platform::Fields<TrialsScreenInfo>& fields) {
    using S = TrialsScreenInfo;
    // The names are plain strings, so renaming a member does not change the name it is described
    // under.
    fields.Add("_titleText", &S::_titleText)
        .Add("_descriptionText", &S::_descriptionText)
        .Add("_remnantsReward", &S::_remnantsReward)
        .Add("_gemsReward", &S::_gemsReward)
        .Add("_silverKeysReward", &S::_silverKeysReward)
        .Add("_goldKeysReward", &S::_goldKeysReward)
        .Add("_rewardsOverlay", &S::_rewardsOverlay);
}

PLATFORM_REGISTER_TYPE(TrialsScreenInfo)

}  // namespace quorvex

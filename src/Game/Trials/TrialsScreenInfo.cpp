/*
 * Fills the trial screen with its title, description and four reward amounts, and can lay an
 * overlay over the rewards. Every object and label is reached through a reference that may be
 * empty, and an empty one is skipped without affecting the others. The reward rows share one
 * helper, so they show and hide by the same rule.
 */
#include "Game/Trials/TrialsScreenInfo.h"

#include "platform/scene/Fields.h"

namespace quorvex {

namespace {

// An amount below 1 hides the view and leaves the label's old text in place: 0 only hides, while 5
// shows the view and writes "5".
void ShowAmount(const platform::ObjectRef<platform::GameObject>& view, const platform::ObjectRef<platform::TextLabel>& text,
                int32_t amount) {
    if (auto* object = view.Get()) object->SetActive(amount >= 1);
    if (auto* label = text.Get(); label && amount >= 1) label->SetText(std::to_string(amount));
}

}  // namespace

void TrialsScreenInfo::UpdateTextsOnScreen(const std::string& title, const std::string& description) {
    if (auto* label = _titleText.Get()) label->SetText(title);
    if (auto* label = _descriptionText.Get()) label->SetText(description);
}

void TrialsScreenInfo::UpdateRewards(int32_t gems, int32_t remnants, int32_t silverKeys, int32_t goldKeys) {
    ShowAmount(_gemsReward, _gemsText, gems);
    ShowAmount(_remnantsReward, _remnantsText, remnants);
    ShowAmount(_silverKeysReward, _silverKeysText, silverKeys);
    ShowAmount(_goldKeysReward, _goldKeysText, goldKeys);
}

void TrialsScreenInfo::OverlayRewards() {
    if (auto* overlay = _rewardsOverlay.Get()) overlay->SetActive(true);
}

void TrialsScreenInfo::DescribeFields(platform::Fields<TrialsScreenInfo>& fields) {
    using S = TrialsScreenInfo;
    // The keys are plain strings, so renaming a member does not rename its key.
    fields.Add("_titleText", &S::_titleText)
        .Add("_descriptionText", &S::_descriptionText)
        .Add("_gemsReward", &S::_gemsReward)
        .Add("_gemsText", &S::_gemsText)
        .Add("_remnantsReward", &S::_remnantsReward)
        .Add("_remnantsText", &S::_remnantsText)
        .Add("_silverKeysReward", &S::_silverKeysReward)
        .Add("_silverKeysText", &S::_silverKeysText)
        .Add("_goldKeysReward", &S::_goldKeysReward)
        .Add("_goldKeysText", &S::_goldKeysText)
        .Add("_rewardsOverlay", &S::_rewardsOverlay);
}

PLATFORM_REGISTER_TYPE(TrialsScreenInfo)

}  // namespace quorvex

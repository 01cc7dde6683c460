/*
 * Runs one quest row in two steps. InitializeQuest stores the definition and progress, fills the
 * bar and switches the buttons; OnResolve later pushes title and reward into the child components.
 * Each child gets a small bag built here, keyed by its own id, instead of the row's bag.
 * InitializeQuest has to come first, since OnResolve reads the stored definition and skips empty
 * strings.
 */
#include "Shared/Templates/Components/Quests/QuestComponent.h"

#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"

#include "Shared/Templates/Components/TextComponent.h"
#include "Shared/Templates/Contracts/TemplateConstants.h"

namespace quorvex {

void QuestComponent::InitializeQuest(const QuestDefinition& questDefinition, int32_t currentProgress) {
    _questDefinition = questDefinition;
    _currentProgress = currentProgress;
    Require(_progressBarComponent)
        .SetValue(static_cast<float>(currentProgress), static_cast<float>(_questDefinition.pointsNeeded));
    UpdateDisplay();
}

void QuestComponent::SetClaimed(bool claimed) {
    isClaimed = claimed;
    UpdateDisplay();
}

void QuestComponent::UpdateDisplay() {
    // Reaching the goal exactly is enough: 50 of 50 is complete, 49 is not. A goal of 0 is
    // complete from the start.
    isCompleted = _currentProgress >= _questDefinition.pointsNeeded;
    UpdateButtonStates();
}

void QuestComponent::UpdateButtonStates() {
    // Switches the button's parent object, so anything else under that parent appears and
    // disappears with it. The two buttons need separate parents, or the second SetActive would
    // decide for both.
    platform::GameObject* claim = Require(_claimButton).transform()->parent()->gameObject();
    platform::GameObject* goNow = Require(_goNowButton).transform()->parent()->gameObject();
    // Complete and unclaimed shows claim, incomplete and unclaimed shows go-now, and a claimed
    // quest shows neither.
    claim->SetActive(isCompleted && !isClaimed);
    goNow->SetActive(!isCompleted && !isClaimed);
}

std::string QuestComponent::GetTitleComponentKey() const {
    return Require(_titleTextComponent).GetId() + "." + TemplateConstants::COMPONENT_FIELD_TEXT_KEY;
}

std::string QuestComponent::GetResourceGroupComponentKey() const {
    return Require(_rewardResourceGroup).GetId() + "." + TemplateConstants::COMPONENT_FIELD_RESOURCEGROUP_RESOURCE;
}

void QuestComponent::OnResolve() {
    if (!_questDefinition.titleLocXKey.empty()) {
        DynamicComponent& title = Require(_titleTextComponent);
        _titleBag = {{GetTitleComponentKey(), _questDefinition.titleLocXKey}};
        title.UpdateData(&_titleBag);
        title.Resolve();
        if (_questDefinition.questType == QuestType::Achievement) {
            // Comes after Resolve, so the points go into the title that was just resolved. A title
            // that is not a TextComponent is left as it is.
            if (auto* text = dynamic_cast<TextComponent*>(&title)) text->ApplyWithFormat({_questDefinition.pointsNeeded});
        }
    }
    if (!_questDefinition.rewardResourceString.empty()) {
        ResourceGroupComponent& reward = Require(_rewardResourceGroup);
        _rewardBag = {{GetResourceGroupComponentKey(), _questDefinition.rewardResourceString}};
        reward.UpdateData(&_rewardBag);
        reward.Resolve();
        PurchaseButtonComponent& claim = Require(_claimButton);
        // Has to precede Resolve: the claim button then keeps this string instead of reading its
        // own resource property.
        claim.OverrideResourceString(_questDefinition.rewardResourceString);
        claim.Resolve();
    }
}

void QuestComponent::DescribeTemplateFields(TemplateFields<QuestComponent>& fields) { fields.Inherit<DynamicComponent>(); }

void QuestComponent::DescribeFields(platform::Fields<QuestComponent>& fields) {
    using C = QuestComponent;
    fields.Inherit<DynamicComponent>()
        .Add("_titleTextComponent", &C::_titleTextComponent)
        .Add("_progressBarComponent", &C::_progressBarComponent)
        .Add("_rewardResourceGroup", &C::_rewardResourceGroup)
        .Add("_claimButton", &C::_claimButton)
        .Add("_goNowButton", &C::_goNowButton);
}

PLATFORM_REGISTER_TYPE(QuestComponent)

}  // namespace quorvex

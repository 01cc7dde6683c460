/*
 * Declares a quest row that joins a title, a progress bar, a reward group and two buttons. Its
 * data comes in through InitializeQuest and SetClaimed rather than through template fields of its
 * own, and both refresh the buttons.
 */
#pragma once

#include <cstdint>
#include <string>

#include "platform/scene/ObjectRef.h"

#include "Shared/Templates/Components/ButtonComponent.h"
#include "Shared/Templates/Components/ProgressBar/ProgressBarComponent.h"
#include "Shared/Templates/Components/PurchaseButtonComponent.h"
#include "Shared/Templates/Components/ResourceGroups/ResourceGroupComponent.h"
#include "Shared/Templates/Core/DynamicComponent.h"
#include "Shared/Templates/QuestDefinition.h"

namespace quorvex {

// One quest row: title, progress, reward, and a claim or go-now button by its two flags.
class QuestComponent : public DynamicComponent {
    QUORVEX_TEMPLATE_FIELDS(QuestComponent)

public:
    QuestComponent() = default;
    // Copies the child references only. Definition, progress, flags and bags start at their
    // defaults, so a copied row shows no quest until InitializeQuest is called on it.
    QuestComponent(const QuestComponent& other)
        : DynamicComponent(other),
          _titleTextComponent(other._titleTextComponent),
          _progressBarComponent(other._progressBarComponent),
          _rewardResourceGroup(other._rewardResourceGroup),
          _claimButton(other._claimButton),
          _goNowButton(other._goNowButton) {}

    // Leaves isClaimed alone, so a row reused for another quest also needs SetClaimed.
    void InitializeQuest(const QuestDefinition& questDefinition, int32_t currentProgress);
    void SetClaimed(bool claimed);
    void UpdateDisplay();
    void UpdateButtonStates();
    std::string GetTitleComponentKey() const;
    std::string GetResourceGroupComponentKey() const;

    const std::string& questId() const { return _questDefinition.id; }
    PurchaseButtonComponent* claimButton() const { return _claimButton.Get(); }
    ButtonComponent* goNowButton() const { return _goNowButton.Get(); }
    const QuestDefinition& questDefinition() const { return _questDefinition; }

    static void DescribeFields(platform::Fields<QuestComponent>& fields);

    // Derived from the progress: UpdateDisplay overwrites any value written here from outside.
    bool isCompleted = false;
    // Writing this directly does not refresh the buttons; SetClaimed does both.
    bool isClaimed = false;

    platform::ObjectRef<DynamicComponent> _titleTextComponent;
    platform::ObjectRef<ProgressBarComponent> _progressBarComponent;
    platform::ObjectRef<ResourceGroupComponent> _rewardResourceGroup;
    platform::ObjectRef<PurchaseButtonComponent> _claimButton;
    platform::ObjectRef<ButtonComponent> _goNowButton;

protected:
    void OnResolve() override;

private:
    int32_t _currentProgress = 0;
    QuestDefinition _questDefinition;
    // The one-entry bags the title and the reward resolve against alone.
    TemplateDataBag _titleBag;
    // Members rather than locals, because the children are given their addresses through
    // UpdateData.
    TemplateDataBag _rewardBag;
};

}  // namespace quorvex

/*
 * Connects a progress bar to template data: two integers are resolved and shown as value and
 * maximum. The direct and the animated setter forward to the same bar, so all three paths meet in
 * ProgressBarBehaviour. No shown value is stored here, which means the next resolution replaces
 * whatever a caller has set.
 */
#include "Shared/Templates/Components/ProgressBar/ProgressBarComponent.h"

#include "platform/scene/Fields.h"

#include "Shared/Templates/Contracts/TemplateConstants.h"

namespace quorvex {

void ProgressBarComponent::OnResolve() {
    // The two-argument SetValue also ends a running animation, so resolving in mid-animation jumps
    // to the resolved value. Floats hold integers exactly up to 16,777,216; larger counts may be
    // rounded.
    SetValue(static_cast<float>(_currentValue.Get()), static_cast<float>(_maxValue.Get()));
}

void ProgressBarComponent::SetValue(float value, float maxValue) { Require(_progressBar).SetValue(value, maxValue); }

void ProgressBarComponent::SetValueAnimated(float previousValue, float currentValue, float maxValue,
                                            std::function<void()> onCompleted, platform::CancellationToken cancellationToken) {
    Require(_progressBar).SetValueAnimated(previousValue, currentValue, maxValue, std::move(onCompleted),
                                           std::move(cancellationToken));
}

void ProgressBarComponent::DescribeTemplateFields(TemplateFields<ProgressBarComponent>& fields) {
    fields.Add(TemplateConstants::COMPONENT_FIELD_PROGRESSBAR_CURRENTVALUE, &ProgressBarComponent::_currentValue)
        .Add(TemplateConstants::COMPONENT_FIELD_PROGRESSBAR_MAXVALUE, &ProgressBarComponent::_maxValue)
        .Inherit<DynamicComponent>();
}

void ProgressBarComponent::DescribeFields(platform::Fields<ProgressBarComponent>& fields) {
    fields.Inherit<DynamicComponent>()
        .Add("_currentValue", &ProgressBarComponent::_currentValue)
        .Add("_maxValue", &ProgressBarComponent::_maxValue)
        .Add("_progressBar", &ProgressBarComponent::_progressBar);
}

PLATFORM_REGISTER_TYPE(ProgressBarComponent)

}  // namespace quorvex

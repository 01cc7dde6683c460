/*
 * Declares the template component that passes a value and a maximum on to a referenced
 * ProgressBarBehaviour, from resolved data or from direct calls.
 */
#pragma once

#include <functional>

#include "platform/scene/ObjectRef.h"
#include "platform/tasks/CancellationToken.h"

#include "Shared/Templates/Components/ProgressBar/ProgressBarBehaviour.h"
#include "Shared/Templates/Core/DynamicComponent.h"

namespace quorvex {

// Feeds a bar from the bag: "CurrentValue" of "MaxValue", shown at once on resolution.
class ProgressBarComponent : public DynamicComponent {
    QUORVEX_TEMPLATE_FIELDS(ProgressBarComponent)

public:
    void SetValue(float value, float maxValue);
    void SetValueAnimated(float previousValue, float currentValue, float maxValue, std::function<void()> onCompleted,
                          platform::CancellationToken cancellationToken);
    // Hands out the reference as it is, without Require, so callers have to check for null.
    ProgressBarBehaviour* progressBar() const { return _progressBar.Get(); }

    static void DescribeFields(platform::Fields<ProgressBarComponent>& fields);

    IntProperty _currentValue;
    // With 0 or less the bar is shown empty, whatever the current value is.
    IntProperty _maxValue;
    platform::ObjectRef<ProgressBarBehaviour> _progressBar;

protected:
    void OnResolve() override;
};

}  // namespace quorvex

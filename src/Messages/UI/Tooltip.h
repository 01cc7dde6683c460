/*
 * Carries the full description of a tooltip and returns the handles to control it. The request
 * gathers content, placement, parent and closing behaviour; the response holds the object, its
 * tasks and its hide functions.
 */
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Transform.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

#include "Data/Tooltips/ITooltipRequestData.h"
#include "Data/Tooltips/TooltipPositionalParams.h"
#include "Data/Tooltips/TooltipViewInfo.h"

namespace quorvex {

// Answered by GameTooltipSystem.

struct ShowTooltipRequest {
    platform::ObjectRef<platform::RectTransform> customParent;
    bool shouldAutoClose = false;
    // Defaults to 0, so a caller that sets shouldAutoClose should choose a delay as well.
    float delayToAutoClose = 0;
    // The reader must any_cast to the exact type stored here; a mismatch throws in the value form
    // and gives null in the pointer form.
    std::any tooltipContext;
    bool keepOnTopWhenHiding = false;
    platform::CancellationToken externalCancellationToken;
    // Copies of the request share this one data object.
    std::shared_ptr<ITooltipRequestData> requestData;
    TooltipViewInfo tooltipViewInfo;
    TooltipPositionalParams tooltipPositionalParams;
    platform::ObjectRef<platform::Transform> locator;
    bool targetPositionInCanvas = false;
    bool shouldCloseOnAnyButton = false;
    bool useScreenRootCanvas = false;
    bool shouldPositionOnGrid = false;
    int32_t layer = 0;
    bool flipX = false;
    bool shouldHideTitleAndValueText = false;
};

struct ShowTooltipResponse {
    std::function<platform::Task<>()> hideBubbleMethod;
    std::function<void()> hideBubbleImmediate;
    platform::Task<> appearTask;
    platform::Task<> autoCloseAfterDelayTask;
    platform::ObjectRef<platform::GameObject> tooltipObject;
};

}  // namespace quorvex

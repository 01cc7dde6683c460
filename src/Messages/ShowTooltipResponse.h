/*
 * Returns the tooltip object, tasks for its appearance and delayed closing, and two ways to hide
 * it: one gives a task to await, the other returns nothing.
 */
#pragma once

#include <functional>

#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tasks/Task.h"

namespace quorvex {

struct ShowTooltipResponse {
    std::function<platform::Task<>()> hideBubbleMethod;
    std::function<void()> hideBubbleImmediate;
    platform::Task<> appearTask;
    platform::Task<> autoCloseAfterDelayTask;
    platform::ObjectRef<platform::GameObject> tooltipObject;
};

}  // namespace quorvex

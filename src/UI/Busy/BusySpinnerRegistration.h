#pragma once

#include "UI/Busy/BusySpinnerSystem.h"
#include "platform/di/ContainerBuilder.h"
#include "platform/scene/ObjectRef.h"

namespace quorvex {

// Registers the busy spinner as IBusySpinnerSystem, built on first use (which fails without a
// configuration) and disposed, so hidden, with the scope. The interface root's handler must resolve.
void RegisterBusySpinnerSystem(platform::ContainerBuilder& builder, platform::ObjectRef<BusySpinnerConfiguration> configuration);

}  // namespace quorvex

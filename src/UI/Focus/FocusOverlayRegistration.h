#pragma once

#include "UI/Focus/FocusOverlayView.h"
#include "platform/di/ContainerBuilder.h"
#include "platform/scene/ObjectRef.h"

namespace quorvex {

// Registers the focus overlay as the ShowFocusOverlayRequest and HideFocusOverlayRequest handler
// only, built on first use (which clones the overlay, and fails without a template) and disposed,
// with its overlay, with the scope. The interface root must resolve.
void RegisterFocusOverlaySystem(platform::ContainerBuilder& builder, platform::ObjectRef<FocusOverlayView> focusOverlayView);

}  // namespace quorvex

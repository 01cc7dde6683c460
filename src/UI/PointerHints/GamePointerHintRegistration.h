#pragma once

#include "UI/PointerHints/GamePointerHintConfiguration.h"
#include "platform/di/ContainerBuilder.h"
#include "platform/scene/ObjectRef.h"

namespace quorvex {

// Registers the pointer-hint system as the ShowPointerHintRequest handler only, built on first
// use (which fails without a configuration, and places the finger, hidden, under the screen-space
// root) and disposed with the scope. The interface root must resolve; the sound and localisation
// handlers are taken when present.
void RegisterGamePointerHintSystem(platform::ContainerBuilder& builder,
                                   platform::ObjectRef<GamePointerHintConfiguration> configuration);

}  // namespace quorvex

#pragma once

#include "UI/Transitions/ScopeTransitionService.h"
#include "platform/di/ContainerBuilder.h"
#include "platform/scene/ObjectRef.h"

namespace quorvex {

// Registers the transition-screen service as the TransitionScreenRequest and TransitionTimerRequest
// handler only, built on first use (which fails without a configuration) and disposed with the
// scope. The interface root must resolve; the sound handler and the application-lifetime
// subscriber are taken when present.
void RegisterScopeTransitionService(platform::ContainerBuilder& builder,
                                    platform::ObjectRef<ScopeTransitionScreenConfiguration> configuration);

}  // namespace quorvex

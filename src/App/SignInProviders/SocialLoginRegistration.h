#pragma once

#include <memory>

#include "platform/di/ContainerBuilder.h"
#include "platform/kits/signin/IGamesServiceKit.h"
#include "platform/kits/signin/IPlayerAuthenticationKit.h"

namespace quorvex {

// The registry of sign-in providers for the root scope. Without a games service kit, one on which
// every sign-in is cancelled stands for a device where nobody signs in; the game centre and Apple
// sign-in are absent, as on every Android build.
void RegisterSignIn(platform::ContainerBuilder& builder, std::shared_ptr<platform::IGamesServiceKit> gamesService,
                    std::shared_ptr<platform::IPlayerAuthenticationKit> playerAuthentication);

}  // namespace quorvex

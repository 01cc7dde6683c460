#pragma once

#include <memory>

#include "platform/di/ContainerBuilder.h"

#include "Data/Secrets/SecretsConfiguration.h"

namespace quorvex {

// The found-secret popup (pushed by type) and the secrets list (pushed by the hub by name), both
// new per push, over the secrets of the content.
void RegisterSecretPopups(platform::ContainerBuilder& builder, std::shared_ptr<const SecretsConfiguration> secrets);

}  // namespace quorvex

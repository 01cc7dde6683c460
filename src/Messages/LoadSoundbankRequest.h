/*
 * Names a soundbank by id and carries a token for cancelling the load.
 */
#pragma once

#include <string>

#include "platform/tasks/CancellationToken.h"

namespace quorvex {

struct LoadSoundbankRequest {
    std::string id;
    platform::CancellationToken cancellationToken;
};

}  // namespace quorvex

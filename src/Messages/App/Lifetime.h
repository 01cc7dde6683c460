#pragma once

#include "Data/AppLifetimeEvent.h"

namespace quorvex {

// Published by LifetimeService.

struct AppLifetimeEventMessage {
    AppLifetimeEvent evt{};
};

}  // namespace quorvex

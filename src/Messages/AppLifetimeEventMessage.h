#pragma once

#include "src/Data/AppLifetimeEvent.h"

namespace quorvex {

struct AppLifetimeEventMessage {
    AppLifetimeEvent evt{};
};

}  // namespace quorvex

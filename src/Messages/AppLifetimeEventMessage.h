#pragma once

#include "Data/AppLifetimeEvent.h"

namespace quorvex {

struct AppLifetimeEventMessage {
    AppLifetimeEvent evt{};
};

}  // namespace quorvex

#pragma once

#include <functional>

#include "platform/tasks/Task.h"

namespace platform {

// A connection test blocks for up to its timeout: it runs on the runtime's pool and its answer
// comes back on the main thread at a later frame's Begin step, so a silent probe address never
// holds a frame. A test that throws counts as no connection.
class InternetCheck {
public:
    static Task<bool> OffMainThread(std::function<bool()> check);
};

}  // namespace platform

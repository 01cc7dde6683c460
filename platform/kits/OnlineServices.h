#pragma once

#include <cstdint>

#include "platform/tasks/Task.h"

namespace platform {

// The engine's online-services layer that the sign-in kits run on. Initialising it once is enough;
// every later call finishes at once.
class OnlineServices {
public:
    // Finishes when the layer is up: one frame after the first call, as the kits' answers land.
    static Task<> InitializeAsync();
    static bool IsInitialized();
    // How many times the layer was brought up since the last reset.
    static int32_t initializationCount();
    // Down again, as in a new process: each start of the app in one process (and each test's
    // runtime) brings it up anew, a frame after its first call.
    static void Reset();
};

}  // namespace platform

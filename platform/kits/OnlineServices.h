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
    // How many times the layer was brought up in this process (tests reset it between runtimes).
    static int32_t initializationCount();
    static void ResetForTests();
};

}  // namespace platform

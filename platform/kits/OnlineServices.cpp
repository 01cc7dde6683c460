/*
 * Keeps one process-wide flag that goes up a frame after it is first asked for, and counts how
 * often that happened.
 */
#include "platform/kits/OnlineServices.h"

#include "platform/kits/KitDelivery.h"

namespace platform {

namespace {

bool initialized = false;
int32_t initializations = 0;

}  // namespace

Task<> OnlineServices::InitializeAsync() {
    if (initialized) co_return;
    co_await KitDelivery::Later(1, [] {
        // Two calls in the same frame both get here; the second must not count again.
        if (initialized) return;
        initialized = true;
        ++initializations;
    });
}

bool OnlineServices::IsInitialized() { return initialized; }

int32_t OnlineServices::initializationCount() { return initializations; }

void OnlineServices::Reset() {
    initialized = false;
    initializations = 0;
}

}  // namespace platform

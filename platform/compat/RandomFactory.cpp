/*
 * Hands out newly seeded generators, taking each seed from an installed source or, when none is
 * set, from the clock. The source sits in one process-wide slot, and reader and writer hold the
 * same mutex while they touch it.
 */
#include "platform/compat/RandomFactory.h"

#include <atomic>
#include <chrono>
#include <mutex>

namespace platform {

namespace {

std::mutex& SeedSourceMutex() {
    static std::mutex mutex;
    return mutex;
}

RandomFactory::SeedSource& SharedSeedSource() {
    static RandomFactory::SeedSource source;
    return source;
}

int32_t ClockSeed() {
    // Two generators made in the same tick still differ.
    static std::atomic<uint32_t> counter{0};
    const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
    return static_cast<int32_t>(static_cast<uint32_t>(ticks ^ (ticks >> 32)) + 0x9E3779B9u * counter.fetch_add(1));
}

}  // namespace

SubtractiveRandom RandomFactory::NewDefault() {
    SeedSource source;
    {
        std::lock_guard lock(SeedSourceMutex());
        // Copied under the lock and called after its release, so a source may itself call
        // SetSeedSource without deadlock.
        source = SharedSeedSource();
    }
    return SubtractiveRandom(source ? source() : ClockSeed());
}

void RandomFactory::SetSeedSource(SeedSource source) {
    std::lock_guard lock(SeedSourceMutex());
    SharedSeedSource() = std::move(source);
}

}  // namespace platform

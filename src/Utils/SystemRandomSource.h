#pragma once

#include <cstdint>
#include <memory>

#include "platform/compat/SubtractiveRandom.h"
#include "Utils/IRandomSource.h"

namespace quorvex {

// A seeded source that counts its draws; its whole state is the seed and the counter, since
// every draw takes exactly one step of the generator.
class SystemRandomSource final : public IRandomSource {
public:
    // Seeded from the low 32 bits of the local time in 100-ns ticks.
    SystemRandomSource();
    explicit SystemRandomSource(int32_t seedValue);

    int32_t seed() const override { return _seed; }
    uint32_t callCounter() const override { return _callCounter; }
    float NextFloat() override;
    float NextFloat(float min, float max) override;
    int32_t NextInt() override;
    int32_t NextInt(int32_t min, int32_t max) override;
    std::shared_ptr<IRandomSource> Clone() const override;

private:
    int32_t _seed;
    platform::SubtractiveRandom _rng;
    uint32_t _callCounter = 0;
};

}  // namespace quorvex

#pragma once

#include <cstdint>
#include <memory>

namespace quorvex {

// Where reward draws come from, so that drawing code can be handed a seeded source.
class IRandomSource {
public:
    virtual ~IRandomSource() = default;

    virtual int32_t seed() const = 0;
    virtual uint32_t callCounter() const = 0;
    // [0, 1)
    virtual float NextFloat() = 0;
    virtual float NextFloat(float min, float max) = 0;
    // A non-negative 32-bit integer.
    virtual int32_t NextInt() = 0;
    // [min, max)
    virtual int32_t NextInt(int32_t min, int32_t max) = 0;
    // An independent source that produces the same future draws.
    virtual std::shared_ptr<IRandomSource> Clone() const = 0;
};

}  // namespace quorvex

/*
 * Forwards draws to the engine's global generator through one shared instance, so any other user
 * of that generator shifts the sequence seen here.
 */
#include "Utils/EngineSingletonRandomSource.h"

#include "platform/Exceptions.h"
#include "platform/compat/Math.h"
#include "platform/compat/Random.h"

namespace quorvex {

const std::shared_ptr<EngineSingletonRandomSource>& EngineSingletonRandomSource::instance() {
    static const std::shared_ptr<EngineSingletonRandomSource> _instance = std::make_shared<EngineSingletonRandomSource>();
    return _instance;
}

float EngineSingletonRandomSource::NextFloat() { return platform::Random::value(); }

float EngineSingletonRandomSource::NextFloat(float min, float max) { return platform::Random::Range(min, max); }

int32_t EngineSingletonRandomSource::NextInt() {
    // Scales by 2^31 in double: 0.5 gives 1073741824, while 1 lands one past the largest int32_t.
    return platform::Math::TruncateTo<int32_t>(static_cast<double>(platform::Random::value()) * 2147483648.0);
}

int32_t EngineSingletonRandomSource::NextInt(int32_t min, int32_t max) { return platform::Random::Range(min, max); }

// A copy would share the global generator, so it could not replay the same future draws
// independently.
std::shared_ptr<IRandomSource> EngineSingletonRandomSource::Clone() const {
    throw platform::NotSupportedException("[EngineSingletonRandomSource] - Clone not supported");
}

}  // namespace quorvex

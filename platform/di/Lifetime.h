#pragma once

#include <cstdint>

namespace platform {

enum class Lifetime : uint8_t {
    Singleton,  // one per registering scope, built at the first resolve
    Transient,  // a new one per resolve
    Scoped,     // one per resolving scope, built and disposed by that scope
    Instance,   // given ready-made; belongs to whoever made it
};

}  // namespace platform

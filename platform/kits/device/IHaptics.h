#pragma once

#include <cstdint>

namespace platform {

enum class HapticImpact : uint8_t { Light, Medium, Heavy };

// Impact feedback of the device.
class IHaptics {
public:
    virtual ~IHaptics() = default;
    virtual bool supported() const = 0;
    virtual void Play(HapticImpact impact) = 0;
};

}  // namespace platform

#pragma once

#include "Data/DisplayResolution.h"

namespace quorvex {

// Watches the screen size and announces each change with DisplayResolutionChangedMessage.
class IDisplayResolutionService {
public:
    virtual ~IDisplayResolutionService() = default;
    virtual void Initialize() = 0;
    // 0 x 0 with a not-a-number aspect before Initialize.
    virtual DisplayResolution GetCurrentResolution() = 0;
};

}  // namespace quorvex

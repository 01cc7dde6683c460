#pragma once

namespace quorvex {

// Turns the device back key into the click {"GLOBAL", "BackButton"}; its work is its frame tick.
class IBackButtonService {
public:
    virtual ~IBackButtonService() = default;
};

}  // namespace quorvex

#pragma once

#include "Messages/App/StoreRate.h"

namespace quorvex {

// The store's in-app review prompt.
class IStoreRateService {
public:
    virtual ~IStoreRateService() = default;
    virtual RateUsResponse HandleStoreRateRequest(const RateUsRequest& request) = 0;
};

}  // namespace quorvex

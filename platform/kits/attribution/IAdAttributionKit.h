#pragma once

#include <string>

namespace platform {

// The second attribution kit, which the ad adaptor starts: initialise, collect the consent
// framework's data, start.
class IAdAttributionKit {
public:
    virtual ~IAdAttributionKit() = default;
    virtual void Init(std::string developerKey, std::string appId) = 0;
    virtual void CollectConsentData(bool enabled) = 0;
    virtual void Start() = 0;
};

}  // namespace platform

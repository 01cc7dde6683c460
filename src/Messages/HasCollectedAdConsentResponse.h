#pragma once

namespace quorvex {

struct HasCollectedAdConsentResponse {
    bool hasCollectedAdConsent = false;
};

}  // namespace quorvex

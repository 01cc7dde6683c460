/*
 * Consent reply that reads as not required until a handler sets it.
 */
#pragma once

namespace quorvex {

struct IsAdConsentRequiredResponse {
    bool isAdConsentRequired = false;
};

}  // namespace quorvex

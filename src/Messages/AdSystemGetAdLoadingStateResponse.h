/*
 * Carries a single flag that reads false until the answering side sets it.
 */
#pragma once

namespace quorvex {

struct AdSystemGetAdLoadingStateResponse {
    bool isAdLoaded = false;
};

}  // namespace quorvex

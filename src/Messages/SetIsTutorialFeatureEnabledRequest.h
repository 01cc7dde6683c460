/*
 * Carries the on or off choice for the tutorial feature, off by default.
 */
#pragma once

namespace quorvex {

struct SetIsTutorialFeatureEnabledRequest {
    bool isTutorialEnabled = false;
};

}  // namespace quorvex

#pragma once

namespace quorvex {

struct GetIsTutorialFeatureEnabledResponse {
    bool isEnabled = false;
};

}  // namespace quorvex

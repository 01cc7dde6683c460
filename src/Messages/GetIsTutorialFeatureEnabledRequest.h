#pragma once

namespace quorvex {

struct GetIsTutorialFeatureEnabledRequest {};

}  // namespace quorvex

#pragma once

namespace quorvex {

struct SetIsTutorialFeatureEnabledResponse {};

}  // namespace quorvex

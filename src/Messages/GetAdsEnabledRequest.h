#pragma once

namespace quorvex {

struct GetAdsEnabledRequest {};

}  // namespace quorvex

#pragma once

namespace quorvex {

struct LoadingAnalyticsTrackSellXResponse {};

}  // namespace quorvex

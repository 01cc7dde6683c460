#pragma once

namespace quorvex {

struct LoadingAnalyticsTrackSellXErrorResponse {};

}  // namespace quorvex

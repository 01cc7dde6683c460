#pragma once

namespace quorvex {

struct LoadingAnalyticsTrackLocXResponse {};

}  // namespace quorvex

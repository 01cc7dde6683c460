#pragma once

namespace quorvex {

struct LoadingAnalyticsTrackLocXErrorResponse {};

}  // namespace quorvex

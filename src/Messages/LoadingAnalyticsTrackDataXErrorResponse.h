#pragma once

namespace quorvex {

struct LoadingAnalyticsTrackDataXErrorResponse {};

}  // namespace quorvex

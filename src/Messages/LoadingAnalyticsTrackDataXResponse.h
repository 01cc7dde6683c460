#pragma once

namespace quorvex {

struct LoadingAnalyticsTrackDataXResponse {};

}  // namespace quorvex

#pragma once

namespace quorvex {

struct AnalyticsIdentifyResponse {};

}  // namespace quorvex

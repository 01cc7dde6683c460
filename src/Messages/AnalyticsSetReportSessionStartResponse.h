#pragma once

namespace quorvex {

struct AnalyticsSetReportSessionStartResponse {};

}  // namespace quorvex

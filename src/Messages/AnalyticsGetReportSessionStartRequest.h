#pragma once

namespace quorvex {

struct AnalyticsGetReportSessionStartRequest {};

}  // namespace quorvex

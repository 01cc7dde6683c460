#pragma once

namespace quorvex {

struct AnalyticsSetReportSessionStartRequest {};

}  // namespace quorvex

#pragma once

namespace quorvex {

struct AnalyticsReportEventResponse {};

}  // namespace quorvex

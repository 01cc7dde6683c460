#pragma once

namespace quorvex {

struct AttributionReportRevenueResponse {};

}  // namespace quorvex

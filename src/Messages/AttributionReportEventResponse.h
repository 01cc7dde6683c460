#pragma once

namespace quorvex {

struct AttributionReportEventResponse {};

}  // namespace quorvex

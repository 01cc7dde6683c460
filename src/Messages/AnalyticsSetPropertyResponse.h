#pragma once

namespace quorvex {

struct AnalyticsSetPropertyResponse {};

}  // namespace quorvex

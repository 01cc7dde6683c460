/*
 * Carries one flag that reads false until it is set.
 */
#pragma once

namespace quorvex {

struct AnalyticsGetReportSessionStartResponse {
    bool state = false;
};

}  // namespace quorvex

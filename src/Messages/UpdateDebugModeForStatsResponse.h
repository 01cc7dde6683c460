#pragma once

namespace quorvex {

struct UpdateDebugModeForStatsResponse {};

}  // namespace quorvex

#pragma once

namespace quorvex {

struct GameAnalyticsResponse {};

}  // namespace quorvex

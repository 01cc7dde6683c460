#pragma once

namespace quorvex {

// Answered and published by AppManager.

struct AppResetRequest {};

struct AppResetResponse {};

struct AppRestartRequestedMessage {};

}  // namespace quorvex

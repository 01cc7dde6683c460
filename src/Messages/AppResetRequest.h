#pragma once

namespace quorvex {

// Answered by AppManager.
struct AppResetRequest {};

}  // namespace quorvex

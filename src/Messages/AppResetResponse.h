#pragma once

namespace quorvex {

struct AppResetResponse {};

}  // namespace quorvex

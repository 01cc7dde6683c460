#pragma once

namespace quorvex {

struct AppRestartRequestedMessage {};

}  // namespace quorvex

#pragma once

namespace quorvex {

struct SetHeartbeatModeResponse {};

}  // namespace quorvex

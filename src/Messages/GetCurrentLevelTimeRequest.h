#pragma once

namespace quorvex {

struct GetCurrentLevelTimeRequest {};

}  // namespace quorvex

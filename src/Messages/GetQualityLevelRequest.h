#pragma once

namespace quorvex {

struct GetQualityLevelRequest {};

}  // namespace quorvex

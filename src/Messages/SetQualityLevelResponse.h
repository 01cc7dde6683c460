#pragma once

namespace quorvex {

struct SetQualityLevelResponse {};

}  // namespace quorvex

#pragma once

namespace quorvex {

struct AttributionIdentifyResponse {};

}  // namespace quorvex

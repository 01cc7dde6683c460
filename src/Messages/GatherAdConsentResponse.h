#pragma once

namespace quorvex {

struct GatherAdConsentResponse {};

}  // namespace quorvex

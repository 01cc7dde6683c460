#pragma once

namespace quorvex {

struct IAPConsumeResponse {};

}  // namespace quorvex

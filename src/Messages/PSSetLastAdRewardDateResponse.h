#pragma once

namespace quorvex {

struct PSSetLastAdRewardDateResponse {};

}  // namespace quorvex

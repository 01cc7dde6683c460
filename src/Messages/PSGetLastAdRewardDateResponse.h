/*
 * Returns the last ad reward date as a DateTime value.
 */
#pragma once

#include "platform/compat/DateTime.h"

namespace quorvex {

struct PSGetLastAdRewardDateResponse {
    platform::DateTime Date;
};

}  // namespace quorvex

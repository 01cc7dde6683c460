/*
 * Query for the last ad reward date that itself carries a date.
 */
#pragma once

#include "platform/compat/DateTime.h"

namespace quorvex {

struct PSGetLastAdRewardDateRequest {
    platform::DateTime Date;
};

}  // namespace quorvex

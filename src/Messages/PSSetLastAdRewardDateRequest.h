/*
 * Carries the date to store as the last ad reward date.
 */
#pragma once

#include "platform/compat/DateTime.h"

namespace quorvex {

struct PSSetLastAdRewardDateRequest {
    platform::DateTime Date;
};

}  // namespace quorvex

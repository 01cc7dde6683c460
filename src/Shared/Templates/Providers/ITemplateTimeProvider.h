/*
 * Source of the current time, plain or in UTC, so that callers need not read a clock themselves.
 */
#pragma once

#include "platform/compat/DateTime.h"

namespace quorvex {

class ITemplateTimeProvider {
public:
    virtual ~ITemplateTimeProvider() = default;

    virtual platform::DateTime GetTimeNow() = 0;
    virtual platform::DateTime GetTimeNowUtc() = 0;
};

}  // namespace quorvex

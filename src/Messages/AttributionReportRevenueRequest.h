#pragma once

#include <cstdint>
#include <string>

#include "Data/AnyMap.h"

namespace quorvex {

struct AttributionReportRevenueRequest {
    std::string currency;
    double amount = 0;
    AnyMap attributes;
};

}  // namespace quorvex

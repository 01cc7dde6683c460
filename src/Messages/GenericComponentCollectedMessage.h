#pragma once

#include "Data/BakedDropType.h"

namespace quorvex {

struct GenericComponentCollectedMessage {
    BakedDropType bakedDropType{};
};

}  // namespace quorvex

#pragma once

#include "src/Data/BakedDropType.h"

namespace quorvex {

struct GenericComponentCollectedMessage {
    BakedDropType bakedDropType{};
};

}  // namespace quorvex

/*
 * Tells three kinds of remote data apart by number, with DataX as the zero value.
 */
#pragma once

#include <cstdint>

namespace quorvex {

enum class RemoteDataType : int32_t {
    DataX = 0,
    SellX = 1,
    LocX = 2,
};

}  // namespace quorvex

/*
 * The four gear elements, with explicit numbers so that reordering the lines changes no value.
 */
#pragma once

#include <cstdint>

namespace quorvex {

enum class ElementType : int32_t {
    Plant = 0,
    Electricity = 1,
    Acid = 2,
    Fire = 3,
};

}  // namespace quorvex

/*
 * Marks how far a purchase has come, from Prepare at 0 to Finished at 4, with no names between.
 */
#pragma once

#include <cstdint>

namespace quorvex {

enum class PurchaseStep : int32_t {
    Prepare = 0,
    Finished = 4,
};

}  // namespace quorvex

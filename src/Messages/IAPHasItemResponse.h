/*
 * Yes-or-no reply that stays false until a handler sets it.
 */
#pragma once

namespace quorvex {

struct IAPHasItemResponse {
    bool hasItem = false;
};

}  // namespace quorvex

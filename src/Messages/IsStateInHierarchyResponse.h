/*
 * Reply flag that stays false unless the state lookup sets it.
 */
#pragma once

namespace quorvex {

struct IsStateInHierarchyResponse {
    bool result = false;
};

}  // namespace quorvex

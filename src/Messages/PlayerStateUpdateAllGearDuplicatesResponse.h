/*
 * Acknowledges the update of all duplicate counts without returning the resulting values.
 */
#pragma once

namespace quorvex {

struct PlayerStateUpdateAllGearDuplicatesResponse {};

}  // namespace quorvex

#pragma once

namespace quorvex {

struct PlayerStateGetAllGearDuplicatesRequest {};

}  // namespace quorvex

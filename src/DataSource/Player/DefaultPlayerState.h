#pragma once

#include "Data/PlayerRecords/PlayerState.h"

namespace quorvex {

// The base record a new profile starts from; unnamed fields stay zero, false or empty.
class DefaultPlayerState {
public:
    static PlayerState GetDefault();
};

}  // namespace quorvex

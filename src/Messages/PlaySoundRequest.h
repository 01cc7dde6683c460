/*
 * Describes one sound to play by id, with a delay, a pitch variation and a cancellation token.
 */
#pragma once

#include <cstdint>
#include <string>

#include "platform/tasks/CancellationToken.h"

namespace quorvex {

// Answered by AudioSystem.
struct PlaySoundRequest {
    std::string id;
    float delay = 0;
    // Zero by default, which asks for no variation.
    float randomPitchVariation = 0;
    platform::CancellationToken cancellationToken;
};

}  // namespace quorvex

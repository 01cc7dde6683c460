/*
 * Names a sound by id with its target volume and fade length; volume defaults to 0, so set it
 * explicitly.
 */
#pragma once

#include <cstdint>
#include <string>

#include "platform/tasks/CancellationToken.h"

namespace quorvex {

// Answered by AudioSystem.
struct SetSoundVolumeRequest {
    std::string id;
    float volume = 0;
    float fadeDuration = 0;
    bool isMusic = false;
    platform::CancellationToken cancellationToken;
};

}  // namespace quorvex

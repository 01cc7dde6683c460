/*
 * Carries the mixer and the music clips from which the audio system builds its looping tracks at
 * construction.
 */
#pragma once

#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/scene/ObjectRef.h"

namespace quorvex {

struct AudioConfiguration {
    std::shared_ptr<platform::AudioMixer> mixer;
    std::vector<platform::ObjectRef<platform::AudioClip>> musicClips;
};

}  // namespace quorvex

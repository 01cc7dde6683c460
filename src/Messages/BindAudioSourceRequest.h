#pragma once

#include <vector>

#include "Data/AudioChannel.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/ObjectRef.h"

namespace quorvex {

// Answered by AudioSystem.
struct BindAudioSourceRequest {
    AudioChannel channel{};
    std::vector<platform::ObjectRef<platform::AudioSource>> sources;
};

}  // namespace quorvex

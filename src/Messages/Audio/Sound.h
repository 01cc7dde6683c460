#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

#include "Data/AudioChannel.h"

namespace quorvex {

// Answered by AudioSystem.

struct PlaySoundRequest {
    std::string id;
    float delay = 0;
    float randomPitchVariation = 0;
    platform::CancellationToken cancellationToken;
};

struct PlaySoundResponse {
    platform::Task<> playSoundTask;
};

struct StopSoundRequest {
    std::string id;
};

struct StopSoundResponse {};

struct PauseAllSoundsRequest {};

struct PauseAllSoundsResponse {};

struct ResumeAllSoundsRequest {};

struct ResumeAllSoundsResponse {};

struct SetSoundVolumeRequest {
    std::string id;
    float volume = 0;
    float fadeDuration = 0;
    bool isMusic = false;
    platform::CancellationToken cancellationToken;
};

struct SetSoundVolumeResponse {
    platform::Task<> setSoundVolumeTask;
    float previousVolume = 0;
};

struct SetHeartbeatModeRequest {
    bool enabled = false;
    float volumeMultiplier = 0;
    float fadeDuration = 0;
};

struct SetHeartbeatModeResponse {};

struct BindAudioSourceRequest {
    AudioChannel channel{};
    std::vector<platform::ObjectRef<platform::AudioSource>> sources;
};

struct BindAudioSourceResponse {};

struct LoadSoundbankRequest {
    std::string id;
    platform::CancellationToken cancellationToken;
};

struct LoadSoundbankResponse {
    platform::Task<> LoadSoundbankTask;
};

struct UnloadSoundbankRequest {
    std::string id;
};

struct UnloadSoundbankResponse {};

}  // namespace quorvex

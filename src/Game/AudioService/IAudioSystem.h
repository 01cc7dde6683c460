/*
 * Abstract interface through which callers load soundbanks, play music and effects and switch
 * channels without depending on the class behind it. Loading a bank and playing an effect return a
 * Task that can be awaited; the music calls return nothing to wait on.
 */
#pragma once

#include <string>

#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

#include "Data/AudioChannel.h"

namespace quorvex {

class IAudioSystem {
public:
    // Virtual so that deleting an implementation through an IAudioSystem pointer runs its own
    // destructor.
    virtual ~IAudioSystem() = default;
    virtual platform::Task<> LoadSoundbank(const std::string& id, platform::CancellationToken cancellationToken) = 0;
    virtual void UnloadSoundbank(const std::string& id) = 0;
    virtual void PlayMusicTrack(const std::string& id) = 0;
    virtual void StopMusicTrack() = 0;
    virtual platform::Task<> PlayEffect(const std::string& id, float randomPitchVariation,
                                        platform::CancellationToken cancellationToken) = 0;
    virtual void StopEffect(const std::string& id) = 0;
    virtual void ToggleChannel(AudioChannel channel, bool value) = 0;
    virtual bool GetActiveChannel(AudioChannel channel) const = 0;
    virtual void Pause() = 0;
    virtual void Resume() = 0;
};

}  // namespace quorvex

#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/tasks/Task.h"

#include "Game/AudioService/IAudioSystem.h"

namespace fakes {

// An audio system that plays nothing: it keeps each channel's switch (music on, effects off
// until a test says otherwise), records every switch in order and logs "pause" and "resume".
class AudioSystem final : public quorvex::IAudioSystem {
public:
    std::map<quorvex::AudioChannel, bool> channels{{quorvex::AudioChannel::Music, true},
                                                   {quorvex::AudioChannel::Fx, false}};
    std::vector<std::pair<quorvex::AudioChannel, bool>> toggled;
    std::vector<std::string> log;

    platform::Task<> LoadSoundbank(const std::string&, platform::CancellationToken) override {
        return platform::Task<>::Completed();
    }
    void UnloadSoundbank(const std::string&) override {}
    void PlayMusicTrack(const std::string&) override {}
    void StopMusicTrack() override {}
    platform::Task<> PlayEffect(const std::string&, float, platform::CancellationToken) override {
        return platform::Task<>::Completed();
    }
    void StopEffect(const std::string&) override {}
    void ToggleChannel(quorvex::AudioChannel channel, bool value) override {
        toggled.emplace_back(channel, value);
        channels[channel] = value;
    }
    bool GetActiveChannel(quorvex::AudioChannel channel) const override { return channels.at(channel); }
    void Pause() override { log.push_back("pause"); }
    void Resume() override { log.push_back("resume"); }
};

}  // namespace fakes

#pragma once

#include <memory>
#include <string>

namespace platform {

class AudioMixer;

// One group of a mixer, addressed by its path from the root ("Master/SFX").
class AudioMixerGroup {
public:
    AudioMixerGroup(std::string path, std::weak_ptr<AudioMixer> mixer);

    const std::string& name() const { return _name; }
    const std::string& path() const { return _path; }
    std::shared_ptr<AudioMixer> audioMixer() const { return _mixer.lock(); }

private:
    std::string _path;
    std::string _name;
    std::weak_ptr<AudioMixer> _mixer;
};

}  // namespace platform

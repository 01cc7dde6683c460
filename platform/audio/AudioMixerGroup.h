#pragma once

#include <string>

#include "platform/scene/Object.h"
#include "platform/scene/ObjectRef.h"

namespace platform {

class AudioMixer;

// One group of a mixer, addressed by its path from the root ("Master/SFX").
class AudioMixerGroup : public Object {
public:
    AudioMixerGroup(std::string path, AudioMixer* mixer);

    const std::string& name() const { return _name; }
    const std::string& path() const { return _path; }
    // Null once the mixer is gone.
    AudioMixer* audioMixer() const;

private:
    std::string _path;
    std::string _name;
    ObjectRef<AudioMixer> _mixer;
};

}  // namespace platform

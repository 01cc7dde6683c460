#include "platform/audio/AudioMixerGroup.h"

namespace platform {

AudioMixerGroup::AudioMixerGroup(std::string path, std::weak_ptr<AudioMixer> mixer)
    : _path(std::move(path)), _mixer(std::move(mixer)) {
    const auto slash = _path.rfind('/');
    _name = slash == std::string::npos ? _path : _path.substr(slash + 1);
}

}  // namespace platform

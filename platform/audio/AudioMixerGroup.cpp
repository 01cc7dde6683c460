#include "platform/audio/AudioMixerGroup.h"

#include "platform/audio/AudioMixer.h"

namespace platform {

AudioMixerGroup::AudioMixerGroup(std::string path, AudioMixer* mixer) : _path(std::move(path)), _mixer(mixer) {
    const auto slash = _path.rfind('/');
    _name = slash == std::string::npos ? _path : _path.substr(slash + 1);
}

AudioMixer* AudioMixerGroup::audioMixer() const { return _mixer.Get(); }

}  // namespace platform

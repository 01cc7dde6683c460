#pragma once

#include <vector>

namespace platform {
class AudioSource;
}  // namespace platform

namespace quorvex {

class ITemplateBindToFXAudioChannelProvider {
public:
    virtual ~ITemplateBindToFXAudioChannelProvider() = default;

    // Routes the sources to the effects channel; routing twice changes nothing.
    virtual void BindToFXChannel(const std::vector<platform::AudioSource*>& sources) = 0;
};

}  // namespace quorvex

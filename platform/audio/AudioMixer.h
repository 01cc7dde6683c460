#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/audio/AudioMixerGroup.h"
#include "platform/scene/Object.h"

namespace platform {

// A mixer from content: its groups in content order and its exposed parameters (decibels).
class AudioMixer : public Object {
public:
    struct ExposedParameter {
        std::string name;
        float value = 0.0f;
    };

    // Group paths run from the root ("Master", "Master/SFX"); a parent need not be listed first.
    static std::shared_ptr<AudioMixer> Create(std::string name, const std::vector<std::string>& groupPaths,
                                              std::vector<ExposedParameter> exposedParameters);

    ~AudioMixer() override;

    const std::string& name() const { return _name; }
    const std::vector<std::shared_ptr<AudioMixerGroup>>& groups() const { return _groups; }

    // The groups whose path is subPath or lies below it, in content order.
    std::vector<AudioMixerGroup*> FindGroups(const std::string& subPath) const;

    // Only exposed parameters can be set or read; any other name gives false.
    bool SetFloat(const std::string& parameter, float value);
    bool GetFloat(const std::string& parameter, float& value) const;
    bool ClearFloat(const std::string& parameter);

private:
    AudioMixer() = default;

    std::string _name;
    std::vector<std::shared_ptr<AudioMixerGroup>> _groups;
    std::vector<ExposedParameter> _parameters;
    std::vector<ExposedParameter> _defaults;
};

}  // namespace platform

/*
 * Builds a mixer's groups and exposed parameters from content and finds them by linear search.
 * Current values and defaults sit in two vectors of the same order and size; after Create only
 * values change, so an index found in one fits the other. Static initialization registers the
 * "audioMixer" kind, whose reader collects the document into locals and passes them to Create.
 */
#include "platform/audio/AudioMixer.h"

#include <nlohmann/json.hpp>

#include "platform/assets/AssetKinds.h"
#include "platform/render/AssetDocument.h"

namespace platform {

AudioMixer::~AudioMixer() = default;

std::shared_ptr<AudioMixer> AudioMixer::Create(std::string name, const std::vector<std::string>& groupPaths,
                                               std::vector<ExposedParameter> exposedParameters) {
    // The constructor is private, which rules out make_shared. The mixer must exist before its
    // groups, since each one is given its address.
    std::shared_ptr<AudioMixer> mixer(new AudioMixer());
    mixer->_name = std::move(name);
    for (const auto& path : groupPaths) mixer->_groups.push_back(std::make_shared<AudioMixerGroup>(path, mixer.get()));
    // Copied first, because the move below takes the argument's contents.
    mixer->_defaults = exposedParameters;
    mixer->_parameters = std::move(exposedParameters);
    return mixer;
}

std::vector<AudioMixerGroup*> AudioMixer::FindGroups(const std::string& subPath) const {
    std::vector<AudioMixerGroup*> found;
    for (const auto& group : _groups) {
        const auto& path = group->path();
        // The size test keeps the index in range, and the slash test matches whole names only:
        // "Master" finds "Master/SFX" but not "MasterFX".
        const bool below = path.size() > subPath.size() && path.compare(0, subPath.size(), subPath) == 0 &&
                           path[subPath.size()] == '/';
        if (path == subPath || below) found.push_back(group.get());
    }
    return found;
}

bool AudioMixer::SetFloat(const std::string& parameter, float value) {
    for (auto& p : _parameters) {
        if (p.name == parameter) {
            p.value = value;
            return true;
        }
    }
    return false;
}

// An unknown name leaves value as it was, so a caller can preset a fallback.
bool AudioMixer::GetFloat(const std::string& parameter, float& value) const {
    for (const auto& p : _parameters) {
        if (p.name == parameter) {
            value = p.value;
            return true;
        }
    }
    return false;
}

bool AudioMixer::ClearFloat(const std::string& parameter) {
    for (size_t i = 0; i < _parameters.size(); ++i) {
        if (_parameters[i].name == parameter) {
            // The default is the value the parameter had in Create, whatever SetFloat did since.
            _parameters[i].value = _defaults[i].value;
            return true;
        }
    }
    return false;
}

namespace {

// {"kind": "audioMixer", "name", "groups": ["Master", "Master/SFX"], "parameters": {"VolumeSFX": 0}}
[[maybe_unused]] const bool audioMixerRegistered = [] {
    // Registers a factory rather than a field reader, because code outside the class can get a
    // mixer only through Create.
    AssetKinds::Register("audioMixer", [](const FixtureJson& doc, FixtureContext& c) -> std::shared_ptr<Object> {
        std::string name;
        std::vector<std::string> groups;
        std::vector<AudioMixer::ExposedParameter> parameters;
        AssetDocument::Read(doc, c,
                            {AssetDocument::Field("name", name, c), AssetDocument::Field("groups", groups, c),
                             {"parameters", [&](const FixtureJson& values) {
                                  if (!values.is_object()) c.Fail("expected {name: decibels}");
                                  for (const auto& [key, value] : values.items()) {
                                      AudioMixer::ExposedParameter p{key, 0.0f};
                                      FieldCodec<float>::Read(value, p.value, c);
                                      parameters.push_back(p);
                                  }
                              }}});
        return AudioMixer::Create(std::move(name), groups, std::move(parameters));
    });
    // The result only gives the constant an initializer, which is what makes the lambda run.
    return true;
}();

}  // namespace
}  // namespace platform

/*
 * Derives a group's short name from its path and reads group references from content. The reader
 * takes the "group" key out, lets the mixer's own codec resolve what is left, and then searches
 * that mixer for the exact path.
 */
#include "platform/audio/AudioMixerGroup.h"

#include <nlohmann/json.hpp>

#include "platform/audio/AudioMixer.h"
#include "platform/scene/Fields.h"

namespace platform {

AudioMixerGroup::AudioMixerGroup(std::string path, AudioMixer* mixer) : _path(std::move(path)), _mixer(mixer) {
    const auto slash = _path.rfind('/');
    // "Master/SFX" gives "SFX"; a path without a slash is its own name.
    _name = slash == std::string::npos ? _path : _path.substr(slash + 1);
}

AudioMixer* AudioMixerGroup::mixer() const { return _mixer.Get(); }

void FieldCodec<ObjectRef<AudioMixerGroup>, void>::Read(const FixtureJson& json, ObjectRef<AudioMixerGroup>& value,
                                                        FixtureContext& context) {
    if (json.is_null()) {
        value = nullptr;
        return;
    }
    // Exactly two keys are accepted, the group and one naming the mixer; the const lookup below
    // needs "group" to be present.
    if (!json.is_object() || json.size() != 2 || !json.contains("group") || json.contains("$ref"))
        context.Fail("expected null, or {\"$asset\"} or {\"$resource\"} with \"group\"");
    const FixtureJson& path = json["group"];
    if (!path.is_string()) context.Fail("expected the group's path as a text");
    // Copied because json is const and the mixer's codec must not see the extra key.
    FixtureJson mixerReference = json;
    mixerReference.erase("group");
    ObjectRef<AudioMixer> mixer;
    FieldCodec<ObjectRef<AudioMixer>>::Read(mixerReference, mixer, context);
    for (const auto& group : mixer->groups()) {
        if (group->path() == path.get<std::string>()) {
            value = group.get();
            return;
        }
    }
    context.Fail("the mixer \"" + mixer->name() + "\" has no group \"" + path.get<std::string>() + "\"");
}

}  // namespace platform

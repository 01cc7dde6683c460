#pragma once

#include <functional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "platform/scene/Object.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/TypeFields.h"

namespace platform {

class AudioMixer;

// One group of a mixer, addressed by its path from the root ("Master/SFX").
class AudioMixerGroup : public Object {
public:
    AudioMixerGroup(std::string path, AudioMixer* mixer);

    const std::string& name() const { return _name; }
    const std::string& path() const { return _path; }
    // Null once the mixer is gone.
    AudioMixer* mixer() const;

private:
    std::string _path;
    std::string _name;
    ObjectRef<AudioMixer> _mixer;
};

template <typename V, typename Enable>
struct FieldCodec;

// A group lives inside its mixer asset, so content names the mixer and the group's path:
// {"$asset": "bundle:path", "group": "Master/SFX"} or {"$resource": "name", "group": "Master/SFX"}.
template <>
struct FieldCodec<ObjectRef<AudioMixerGroup>, void> {
    static constexpr FieldKind kind = FieldKind::ObjectReference;
    static void Read(const nlohmann::ordered_json& json, ObjectRef<AudioMixerGroup>& value, FixtureContext& context);
    static void Remap(ObjectRef<AudioMixerGroup>&, const ObjectRemap&) {}
    static void ForEachObject(const ObjectRef<AudioMixerGroup>& value, const std::function<void(Object*)>& visit) {
        if (AudioMixerGroup* group = value.Get()) visit(group);
    }
};

}  // namespace platform

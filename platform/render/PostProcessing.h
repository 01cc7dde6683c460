#pragma once

#include <memory>
#include <string>

#include "platform/assets/DataAsset.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

namespace platform {

class Transform;

// A set of post-processing effect settings, authored per look.
class PostProcessProfile : public DataAsset {
public:
    PostProcessProfile() = default;
    PostProcessProfile(const PostProcessProfile& other) = default;
};

// The shaders and look-up textures a post-processing layer renders with.
class PostProcessResources : public DataAsset {
public:
    PostProcessResources() = default;
    PostProcessResources(const PostProcessResources& other) = default;
};

// Applies its profile to every camera whose layer sees the volume: everywhere when global.
class PostProcessVolume : public Component {
public:
    PostProcessVolume() = default;
    PostProcessVolume(const PostProcessVolume& other) = default;

    ObjectRef<PostProcessProfile> profile;
    bool isGlobal = false;
};

// Renders the post-processing of its camera from the volumes on the mask's layers around the trigger.
class PostProcessLayer : public Component {
public:
    PostProcessLayer() = default;
    PostProcessLayer(const PostProcessLayer& other) = default;

    void Init(ObjectRef<PostProcessResources> resources) { _resources = std::move(resources); }
    const ObjectRef<PostProcessResources>& resources() const { return _resources; }

    ObjectRef<Transform> volumeTrigger;
    int32_t volumeLayer = 0;

private:
    ObjectRef<PostProcessResources> _resources;
};

}  // namespace platform

#pragma once

#include <string>
#include <utility>

#include "platform/assets/AssetBundle.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

#include "Utils/Result.h"

namespace quorvex {

// The two channel switches kept in the player's settings.
class IAudioVolumeSettings {
public:
    virtual ~IAudioVolumeSettings() = default;
    // (music on, effects on)
    virtual std::pair<bool, bool> GetVolumeSettings() const = 0;
    virtual void SetVolumeSettings(bool enableMusic, bool enableSfx) = 0;
};

// Sound banks are client-asset bundles named by their id. Every load that answers takes one
// reference on the bundle, which FreeBundle gives back.
class ISoundbankBundles {
public:
    virtual ~ISoundbankBundles() = default;
    virtual platform::Task<Result<platform::ObjectRef<platform::AssetBundle>>> LoadBundle(
        const std::string& id, platform::CancellationToken cancellationToken) = 0;
    virtual void FreeBundle(const std::string& id) = 0;
};

}  // namespace quorvex

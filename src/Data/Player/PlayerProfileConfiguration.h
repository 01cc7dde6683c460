#pragma once

#include <vector>

#include "Data/Player/CountryFlag.h"
#include "Data/Player/ProfileFrame.h"
#include "Data/Player/ProfilePicture.h"
#include "platform/render/Sprite.h"
#include "platform/scene/ObjectRef.h"

namespace quorvex {

// The pictures, frames and flags a profile can show; the defaults stand in for a missing entry.
struct PlayerProfileConfiguration {
    std::vector<ProfilePicture> _profilePictures;
    std::vector<ProfileFrame> _profileFrames;
    std::vector<CountryFlag> _countryFlags;
    platform::ObjectRef<platform::Sprite> _defaultProfilePicture;
    platform::ObjectRef<platform::Sprite> _defaultFrame;
    platform::ObjectRef<platform::Sprite> _defaultFlag;
};

}  // namespace quorvex

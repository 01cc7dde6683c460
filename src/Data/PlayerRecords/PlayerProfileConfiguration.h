#pragma once

#include <string_view>
#include <vector>

#include "Data/PlayerRecords/CountryFlag.h"
#include "Data/PlayerRecords/ProfileFrame.h"
#include "Data/PlayerRecords/ProfilePicture.h"
#include "platform/assets/DataAsset.h"
#include "platform/render/Sprite.h"
#include "platform/scene/ObjectRef.h"

namespace quorvex {

// The pictures, frames and flags a profile can show; the defaults stand in for a missing entry.
// Each lookup takes the first match in list order, and a match without a sprite counts as none.
struct PlayerProfileConfiguration : public platform::DataAsset {
    std::vector<ProfilePicture> _profilePictures;
    std::vector<ProfileFrame> _profileFrames;
    std::vector<CountryFlag> _countryFlags;
    platform::ObjectRef<platform::Sprite> _defaultProfilePicture;
    platform::ObjectRef<platform::Sprite> _defaultFrame;
    platform::ObjectRef<platform::Sprite> _defaultFlag;

    // None when nothing matches.
    platform::ObjectRef<platform::Sprite> FindPicture(int32_t id) const;
    platform::ObjectRef<platform::Sprite> FindFrame(int32_t id) const;
    // The country code is compared ordinally ignoring letter case.
    platform::ObjectRef<platform::Sprite> FindFlag(std::string_view countryCode) const;
    // The match, else the default.
    platform::ObjectRef<platform::Sprite> PictureOrDefault(int32_t id) const;
    platform::ObjectRef<platform::Sprite> FrameOrDefault(int32_t id) const;
    platform::ObjectRef<platform::Sprite> FlagOrDefault(std::string_view countryCode) const;

    static void DescribeFields(platform::Fields<PlayerProfileConfiguration>& fields);
};

}  // namespace quorvex

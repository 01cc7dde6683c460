/*
 * Finds the sprites a player profile shows and lists the configuration's data as named fields. The
 * Find methods search their own lists through FirstSprite; the OrDefault methods run the matching
 * Find and pass its result through Or, which puts in the default sprite. The field lists of the
 * three entry types are defined here too, beside that of the configuration that holds them.
 */
#include "Data/PlayerRecords/PlayerProfileConfiguration.h"

#include <algorithm>

#include "platform/compat/Text.h"
#include "platform/scene/Fields.h"

namespace quorvex {

using platform::ObjectRef;
using platform::Sprite;

namespace {

// The search ends at the first match even when its sprite is null: with two entries of id 7, the
// first without a sprite, the result is null and the second is not tried. An empty list also gives
// null.
template <typename Entry, typename Match>
ObjectRef<Sprite> FirstSprite(const std::vector<Entry>& entries, Match match) {
    const auto found = std::find_if(entries.begin(), entries.end(), match);
    if (found == entries.end() || found->sprite.IsNull()) return {};
    return found->sprite;
}

// The fallback is returned as it is, so when the default sprite is unset the OrDefault methods
// still give a null reference.
ObjectRef<Sprite> Or(ObjectRef<Sprite> found, const ObjectRef<Sprite>& fallback) { return found.IsNull() ? fallback : found; }

}  // namespace

ObjectRef<Sprite> PlayerProfileConfiguration::FindPicture(int32_t id) const {
    return FirstSprite(_profilePictures, [id](const ProfilePicture& entry) { return entry.id == id; });
}

ObjectRef<Sprite> PlayerProfileConfiguration::FindFrame(int32_t id) const {
    return FirstSprite(_profileFrames, [id](const ProfileFrame& entry) { return entry.id == id; });
}

// The lambda holds a view, not a copy, of the code; it is read just during the search, so the
// caller's text need not outlive the call.
ObjectRef<Sprite> PlayerProfileConfiguration::FindFlag(std::string_view countryCode) const {
    return FirstSprite(_countryFlags,
                       [countryCode](const CountryFlag& entry) { return platform::Text::EqualsIgnoreCase(entry.countryCode, countryCode); });
}

ObjectRef<Sprite> PlayerProfileConfiguration::PictureOrDefault(int32_t id) const { return Or(FindPicture(id), _defaultProfilePicture); }
ObjectRef<Sprite> PlayerProfileConfiguration::FrameOrDefault(int32_t id) const { return Or(FindFrame(id), _defaultFrame); }
ObjectRef<Sprite> PlayerProfileConfiguration::FlagOrDefault(std::string_view countryCode) const {
    return Or(FindFlag(countryCode), _defaultFlag);
}

void ProfilePicture::DescribeFields(platform::Fields<ProfilePicture>& fields) {
    fields.Add("id", &ProfilePicture::id)
        .Add("sprite", &ProfilePicture::sprite)
        .Add("name", &ProfilePicture::name)
        .Add("isUnlocked", &ProfilePicture::isUnlocked);
}

void ProfileFrame::DescribeFields(platform::Fields<ProfileFrame>& fields) {
    fields.Add("id", &ProfileFrame::id)
        .Add("sprite", &ProfileFrame::sprite)
        .Add("name", &ProfileFrame::name)
        .Add("isUnlocked", &ProfileFrame::isUnlocked);
}

void CountryFlag::DescribeFields(platform::Fields<CountryFlag>& fields) {
    fields.Add("countryCode", &CountryFlag::countryCode)
        .Add("sprite", &CountryFlag::sprite)
        .Add("countryName", &CountryFlag::countryName);
}

void PlayerProfileConfiguration::DescribeFields(platform::Fields<PlayerProfileConfiguration>& fields) {
    using C = PlayerProfileConfiguration;
    fields.Add("_profilePictures", &C::_profilePictures)
        .Add("_profileFrames", &C::_profileFrames)
        .Add("_countryFlags", &C::_countryFlags)
        .Add("_defaultProfilePicture", &C::_defaultProfilePicture)
        .Add("_defaultFrame", &C::_defaultFrame)
        .Add("_defaultFlag", &C::_defaultFlag);
}

// Only the configuration, itself a DataAsset, is registered here; the entries are plain values in
// its lists.
PLATFORM_REGISTER_TYPE(PlayerProfileConfiguration)

}  // namespace quorvex

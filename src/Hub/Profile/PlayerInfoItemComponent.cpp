/*
 * Turns a copied list item into one particular avatar or frame by setting its picture and naming
 * its button.
 */
#include "Hub/Profile/PlayerInfoItemComponent.h"

#include <string>

#include "platform/scene/Fields.h"

namespace quorvex {

void PlayerInfoItemComponent::Setup(int32_t itemId, PlayerInfoItemType itemType, const PlayerProfileConfiguration* config) {
    _itemId = itemId;
    _itemType = itemType;
    const bool frame = itemType == PlayerInfoItemType::Frame;
    // Without a configuration the picture is left as it is; without a list there is nothing to show.
    if (config && !(frame ? config->_profileFrames.empty() : config->_profilePictures.empty())) {
        // Only the icon of the item's own kind is written; the other keeps what the prefab gave
        // it.
        platform::Image* image = frame ? _playerFrameIcon.Get() : _playerIcon.Get();
        if (image) image->sprite = frame ? config->FrameOrDefault(itemId) : config->PictureOrDefault(itemId);
    }
    // The name carries the choice: frame 4 becomes "FrameButton_4", which GameStateProfile takes
    // apart again. The prefixes there and here must stay the same.
    if (platform::Button* button = _button.Get())
        button->gameObject()->name = (frame ? "FrameButton_" : "AvatarButton_") + std::to_string(itemId);
}

void PlayerInfoItemComponent::DescribeFields(platform::Fields<PlayerInfoItemComponent>& fields) {
    using C = PlayerInfoItemComponent;
    // The id and type are not listed, as Setup supplies them for each item.
    fields.Add("_playerIcon", &C::_playerIcon).Add("_playerFrameIcon", &C::_playerFrameIcon).Add("_button", &C::_button);
}

PLATFORM_REGISTER_TYPE(PlayerInfoItemComponent)

}  // namespace quorvex

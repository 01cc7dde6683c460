/*
 * Declares the list item that the profile screen creates for each unlocked avatar or frame, with
 * the references its prefab supplies and the id and kind given by Setup.
 */
#pragma once

#include <cstdint>

#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

#include "Data/PlayerRecords/PlayerProfileConfiguration.h"

namespace platform {
template <typename Owner>
class Fields;
}

namespace quorvex {

// Decides which configuration list and which icon an item uses, and the prefix of its button name.
enum class PlayerInfoItemType : int32_t { Avatar = 0, Frame = 1 };

// One selectable avatar or frame of the profile popup; its button is named for what it selects
// ("AvatarButton_4").
class PlayerInfoItemComponent : public platform::Component {
public:
    PlayerInfoItemComponent() = default;
    PlayerInfoItemComponent(const PlayerInfoItemComponent& other) = default;

    platform::ObjectRef<platform::Image> _playerIcon;
    platform::ObjectRef<platform::Image> _playerFrameIcon;
    platform::ObjectRef<platform::Button> _button;

    // Call it after instantiating the item; the id and type are kept even when no picture can be
    // set.
    void Setup(int32_t itemId, PlayerInfoItemType itemType, const PlayerProfileConfiguration* config);
    int32_t GetItemId() const { return _itemId; }
    PlayerInfoItemType GetItemType() const { return _itemType; }
    platform::Button* GetButton() const { return _button.Get(); }

    static void DescribeFields(platform::Fields<PlayerInfoItemComponent>& fields);

private:
    // Holds 0 and Avatar until Setup has run, so the getters mean nothing before that.
    int32_t _itemId = 0;
    PlayerInfoItemType _itemType = PlayerInfoItemType::Avatar;
};

}  // namespace quorvex

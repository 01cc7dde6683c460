/*
 * Declares the asset that PlayerDropSystem reads its drop templates from. Each template's own
 * dropType has to match its slot, since pooling and scatter read the kind from the created drop
 * and not from the slot.
 */
#pragma once

#include "platform/assets/DataAsset.h"
#include "platform/scene/ObjectRef.h"

#include "Data/BakedDropType.h"
#include "Level/Run/Drops/BakedDropComponent.h"

namespace platform {
template <typename Owner>
class Fields;
}

namespace quorvex {

// One drop template per baked kind, each used for the kind of its own name.
class BakedDropDataConfiguration : public platform::DataAsset {
public:
    // Typed as the common base and not returned by GetTemplate, which covers the kind slots below.
    platform::ObjectRef<DropComponentBase> baseDropComponent;
    platform::ObjectRef<BakedDropComponent> smallGlomiteDropComponent;
    platform::ObjectRef<BakedDropComponent> mediumGlomiteDropComponent;
    platform::ObjectRef<BakedDropComponent> largeGlomiteDropComponent;
    platform::ObjectRef<BakedDropComponent> extraLargeGlomiteDropComponent;
    platform::ObjectRef<BakedDropComponent> armorDropComponent;
    platform::ObjectRef<BakedDropComponent> speedDropComponent;
    platform::ObjectRef<BakedDropComponent> coinsDropComponent;
    platform::ObjectRef<BakedDropComponent> coinChestDropComponent;
    platform::ObjectRef<BakedDropComponent> coinPurseDropComponent;
    platform::ObjectRef<BakedDropComponent> healthDropComponent;
    platform::ObjectRef<BakedDropComponent> pickupChestDropComponent;
    platform::ObjectRef<BakedDropComponent> luckyChestDropComponent;
    platform::ObjectRef<BakedDropComponent> freezeDropComponent;
    platform::ObjectRef<BakedDropComponent> invincibilityDropComponent;
    platform::ObjectRef<BakedDropComponent> attackDropComponent;

    // The reference points into this asset, so it must not be kept longer than the asset lives.
    const platform::ObjectRef<BakedDropComponent>& GetTemplate(BakedDropType type) const;

    static void DescribeFields(platform::Fields<BakedDropDataConfiguration>& fields);
};

}  // namespace quorvex

#pragma once

#include <cstdint>

#include "Data/BakedDropType.h"
#include "Level/Run/Drops/DropComponentBase.h"

namespace quorvex {

// A drop of one of the baked kinds; glomite objects are pooled, so their activity is tracked here.
class BakedDropComponent : public DropComponentBase {
public:
    BakedDropComponent() = default;
    BakedDropComponent(const BakedDropComponent& other);

    BakedDropType dropType = BakedDropType::SmallGlomite;
    // Placed by the map chests in place of a chest.
    bool IsChestReplacement = false;

    BakedDropType GetDropType() const { return dropType; }
    void SetForcedArrows(int32_t arrows) { _forcedArrows = arrows; }
    int32_t GetForcedArrows() const { return _forcedArrows; }
    bool IsActive() const { return _isActive; }
    void SetActive(bool state);

    static void DescribeFields(platform::Fields<BakedDropComponent>& fields);

private:
    // 0 or less lets the lucky-chest wheel roll its own count.
    int32_t _forcedArrows = 0;
    bool _isActive = false;
};

}  // namespace quorvex

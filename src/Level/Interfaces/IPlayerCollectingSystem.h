/*
 * Lets the level add glomites by drop type, measure them against a tier requirement and show the
 * result on a progress bar. Inject hands over the level state, the views and the bar that belong
 * to this work.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "platform/scene/ObjectRef.h"

#include "Data/BakedDropType.h"
#include "Data/Level/LevelState.h"
#include "Level/Interfaces/IQuorvexHudScreen.h"
#include "Level/Interfaces/LevelSceneTypes.h"

namespace quorvex {

class IPlayerCollectingSystem {
public:
    virtual ~IPlayerCollectingSystem() = default;
    // The level state and the bar come with shared ownership, the two views as handles that can
    // stop resolving. IQuorvexHudScreen::GetWaveProgressBar may yield no bar, so an empty
    // progressBar has to be expected.
    virtual void Inject(std::shared_ptr<LevelState> levelState, platform::ObjectRef<PlayerView> playerView,
                        std::shared_ptr<IGlomitesProgressBar> progressBar,
                        platform::ObjectRef<PlayerCollectingView> playerCollectingView) = 0;
    virtual void AddGlomites(BakedDropType dropType) = 0;
    virtual void ClearQueue() = 0;
    virtual void CompleteGlomiteTier() = 0;
    virtual void SetTierCompletion(bool shouldBeCompleted, bool shouldResetProgressBar) = 0;
    virtual void ResetGlomiteTier() = 0;
    virtual void ResetAllGlomiteTiers() = 0;
    virtual bool IsTierCompleted() = 0;
    virtual bool HadPlayerInteractedWithLuckyChest() = 0;
    virtual void ResetLuckyChest() = 0;
    virtual void SetParentOverriderForProgressBar() = 0;
    virtual void ReparentProgressBar() = 0;
    // A float, while IGlomitesProgressBar::SetProgress takes an int32_t maximum: a requirement of
    // 12.5 passed straight on becomes 12.
    virtual float GetCurrentTierRequirement() = 0;
    virtual void CollectAllGlomites() = 0;
    virtual void CollectEachGlomites() = 0;
    virtual void SetGlomiteValue(BakedDropType dropType, float value) = 0;
    virtual void SetMultipleGlomiteRequirement(int32_t requirement) = 0;
    virtual void DisableGlomiteProgress(bool shouldDisable) = 0;
    virtual int32_t GetForcedArrows() = 0;
};

}  // namespace quorvex

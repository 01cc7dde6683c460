#pragma once

#include "Level/Interfaces/IGameplayFreezeService.h"

namespace quorvex {

// Built on scaled engine time, so a pause (time scale 0) holds it without bookkeeping here.
class GameplayFreezeService : public IGameplayFreezeService {
public:
    void Freeze() override;
    void Unfreeze() override;
    bool IsFrozen() override { return _isFrozen; }
    float GetGameplayDeltaTime() override;
    float GetGameplayTime() override;

private:
    bool _isFrozen = false;
    float _freezeStartTime = 0;
    // Sum of the finished freezes, in seconds.
    float _totalFrozenTime = 0;
};

}  // namespace quorvex

/*
 * Keeps a gameplay clock that stands still during a freeze by taking the total frozen time off
 * engine time.
 */
#include "Level/Run/GameplayFreezeService.h"

#include "platform/runtime/Runtime.h"

namespace quorvex {

void GameplayFreezeService::Freeze() {
    if (_isFrozen) return;
    _isFrozen = true;
    _freezeStartTime = platform::Runtime::Current().time();
}

void GameplayFreezeService::Unfreeze() {
    if (!_isFrozen) return;
    _totalFrozenTime += platform::Runtime::Current().time() - _freezeStartTime;
    _isFrozen = false;
}

float GameplayFreezeService::GetGameplayDeltaTime() {
    return _isFrozen ? 0.0f : platform::Runtime::Current().deltaTime();
}

float GameplayFreezeService::GetGameplayTime() {
    // Frozen at 10 with 3 already frozen, this stays at 7; unfreezing at 15 makes the total 8, and
    // 15 - 8 continues from 7.
    return _isFrozen ? _freezeStartTime - _totalFrozenTime : platform::Runtime::Current().time() - _totalFrozenTime;
}

}  // namespace quorvex

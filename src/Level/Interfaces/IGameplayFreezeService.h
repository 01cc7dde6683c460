#pragma once

namespace quorvex {

// The gameplay clock: scaled engine time with every freeze cut out.
class IGameplayFreezeService {
public:
    virtual ~IGameplayFreezeService() = default;
    virtual void Freeze() = 0;
    virtual void Unfreeze() = 0;
    virtual bool IsFrozen() = 0;
    virtual float GetGameplayDeltaTime() = 0;
    virtual float GetGameplayTime() = 0;
};

}  // namespace quorvex

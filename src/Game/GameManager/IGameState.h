#pragma once

#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

namespace quorvex {

// What GameManager needs of any state on its stack.
class IGameState {
public:
    virtual ~IGameState() = default;
    virtual bool isRunning() const = 0;
    virtual bool isSuspended() const = 0;
    virtual void Suspend() = 0;
    virtual void Resume() = 0;
};

template <typename TContext>
class IGameStateWithContext : public virtual IGameState {
public:
    virtual platform::Task<> Run(TContext context, platform::CancellationToken cancellationToken) = 0;
};

}  // namespace quorvex

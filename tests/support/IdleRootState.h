#pragma once

#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/Waits.h"

#include "Game/GameManager/GameStateBase.h"

namespace support {

// The bottom of a test's state stack, standing for the hub or a level: it does nothing until its
// run is cancelled, so the states pushed over it are the ones under test.
class IdleRootState final : public quorvex::GameStateBase<int> {
protected:
    platform::Task<> OnRun(platform::CancellationToken token) override {
        return EndOnCancellation(platform::AsTask(platform::Never(token)), token);
    }
    void OnSuspend() override {}
    void OnResume() override {}
};

}  // namespace support

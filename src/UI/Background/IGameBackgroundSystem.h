#pragma once

#include <cstdint>
#include <string>

#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

namespace quorvex {

// The background scene of the current chapter, loaded once and kept while the chapter's
// background stays the same.
class IGameBackgroundSystem {
public:
    virtual ~IGameBackgroundSystem() = default;
    virtual platform::Task<> LoadAndInstantiateBackgroundIfNeeded(int32_t chapterIndex,
                                                                  platform::CancellationToken token) = 0;
    virtual void HideBackground() = 0;
    virtual void ShowBackground() = 0;
    virtual std::string GetLastBackgroundName() = 0;
};

}  // namespace quorvex

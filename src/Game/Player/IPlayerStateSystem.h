#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

namespace quorvex {

// Uploads the saved profile bytes under a social identity; answers whether the upload took.
using RemoteFlushMethod =
    std::function<platform::Task<bool>(std::string socialId, std::vector<uint8_t> bytes, platform::CancellationToken)>;

// The owner of the live profile: every change goes through it and is saved at the frame's end.
class IPlayerStateSystem {
public:
    virtual ~IPlayerStateSystem() = default;

    virtual bool GetIsNewProfile() = 0;
    virtual std::string GetUserId() = 0;
    virtual int32_t GetMaxPlayableChapterIndex() = 0;
    virtual void SetRemoteFlushEndpoint(RemoteFlushMethod flushMethod) = 0;
    virtual void Dispose() = 0;
};

}  // namespace quorvex

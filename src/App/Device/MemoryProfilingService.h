#pragma once

#include "Messages/App/MemoryProfile.h"
#include "platform/messaging/IRequestHandler.h"

namespace quorvex {

// Answers the memory-statistics request of the low-memory report; no figures are collected yet.
class MemoryProfilingService final : public platform::IRequestHandler<GetMemoryProfileRequest, GetMemoryProfileResponse> {
public:
    GetMemoryProfileResponse Invoke(const GetMemoryProfileRequest&) override { return {}; }
};

}  // namespace quorvex

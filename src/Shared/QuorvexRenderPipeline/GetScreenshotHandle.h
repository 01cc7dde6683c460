#pragma once

#include <memory>

#include "platform/Exceptions.h"

#include "Shared/QuorvexRenderPipeline/GetScreenshotRequest.h"

namespace quorvex {

// The caller polls complete and exception.
struct GetScreenshotHandle {
    std::shared_ptr<GetScreenshotRequest> request;
    bool complete = false;
    std::shared_ptr<const platform::Exception> exception;
};

}  // namespace quorvex

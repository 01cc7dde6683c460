#pragma once

#include <cstdint>
#include <vector>

#include "platform/web/WebRequest.h"

namespace quorvex {

class HttpRequestExtension {
public:
    // The request uploads the bytes as they are.
    static void SetRawPayload(platform::WebRequest& request, std::vector<uint8_t> bytes) {
        request.SetRequestHeader("Content-Type", "application/octet-stream");
        request.SetUploadBody(std::move(bytes));
    }
};

}  // namespace quorvex

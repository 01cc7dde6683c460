#pragma once

#include <string>

namespace quorvex {

// For the cloud-save upload; no service answers it: the upload goes through ICloudSaveSystem::SaveFileToServer.

struct SaveFileToServerRequest {
    std::string fileId;
};

struct SaveFileToServerResponse {
    bool success = false;
};

}  // namespace quorvex

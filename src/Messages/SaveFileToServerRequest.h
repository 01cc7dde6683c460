/*
 * Names by id the file that is to be saved to the server.
 */
#pragma once

#include <string>

namespace quorvex {

struct SaveFileToServerRequest {
    std::string fileId;
};

}  // namespace quorvex

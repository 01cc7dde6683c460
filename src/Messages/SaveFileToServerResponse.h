/*
 * Reports the outcome of a server save; it reads as failed until set.
 */
#pragma once

namespace quorvex {

struct SaveFileToServerResponse {
    bool success = false;
};

}  // namespace quorvex

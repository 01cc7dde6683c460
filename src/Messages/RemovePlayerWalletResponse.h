/*
 * Reports whether the wallet was removed, with failure as the default.
 */
#pragma once

namespace quorvex {

struct RemovePlayerWalletResponse {
    bool success = false;
};

}  // namespace quorvex

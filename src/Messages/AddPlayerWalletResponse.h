#pragma once

namespace quorvex {

struct AddPlayerWalletResponse {};

}  // namespace quorvex

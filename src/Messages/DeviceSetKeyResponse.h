#pragma once

namespace quorvex {

struct DeviceSetKeyResponse {};

}  // namespace quorvex

#pragma once

namespace quorvex {

// Answered by DeviceIdentificationService.
struct DeviceInfoRequest {};

}  // namespace quorvex

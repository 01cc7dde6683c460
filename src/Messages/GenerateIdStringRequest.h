#pragma once

namespace quorvex {

// Answered by DeviceIdentificationService.
struct GenerateIdStringRequest {};

}  // namespace quorvex

#pragma once

#include "src/Data/CameraShakeData.h"

namespace quorvex {

// Answered by CameraShakeService.
struct CameraShakeServiceActivateRequest {
    CameraShakeData::ActionsUsingCameraShake action{};
};

}  // namespace quorvex

#pragma once

#include "Data/CameraShakeData.h"

namespace quorvex {

// Answered by CameraShakeService.

struct CameraShakeServiceActivateRequest {
    CameraShakeData::ActionsUsingCameraShake action{};
};

struct CameraShakeServiceActivateResponse {};

}  // namespace quorvex

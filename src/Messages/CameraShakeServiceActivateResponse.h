#pragma once

namespace quorvex {

struct CameraShakeServiceActivateResponse {};

}  // namespace quorvex

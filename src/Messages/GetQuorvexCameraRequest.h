#pragma once

namespace quorvex {

// Answered by GameSceneSystem.
struct GetQuorvexCameraRequest {};

}  // namespace quorvex

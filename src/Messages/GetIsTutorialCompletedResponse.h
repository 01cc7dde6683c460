#pragma once

namespace quorvex {

struct GetIsTutorialCompletedResponse {
    bool isCompleted = false;
};

}  // namespace quorvex

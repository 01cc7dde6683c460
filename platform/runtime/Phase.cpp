#include "platform/runtime/Phase.h"

namespace platform {

const char* PhaseName(Phase phase) {
    switch (phase) {
        case Phase::Begin: return "Begin";
        case Phase::FixedUpdate: return "FixedUpdate";
        case Phase::Update: return "Update";
        case Phase::LateUpdate: return "LateUpdate";
        case Phase::EndOfFrame: return "EndOfFrame";
        case Phase::LastEndOfFrame: return "LastEndOfFrame";
    }
    return "Update";
}

}  // namespace platform

#pragma once

namespace quorvex {

// What a music track reads of the heartbeat mode to choose the volume it fades to.
class IHeartbeatModeState {
public:
    virtual ~IHeartbeatModeState() = default;
    virtual bool IsHeartbeatModeActive() const = 0;
    virtual float HeartbeatVolumeMultiplier() const = 0;
};

}  // namespace quorvex

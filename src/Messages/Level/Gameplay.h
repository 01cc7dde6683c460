#pragma once

namespace quorvex {

// Published by QuorvexGameplaySystem when the level pauses, resumes, freezes or unfreezes.

struct GamePausedMessage {};

struct GameResumedMessage {};

struct GameFrozenMessage {};

struct GameUnfrozenMessage {};

}  // namespace quorvex

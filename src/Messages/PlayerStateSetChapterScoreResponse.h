/*
 * Tells the caller whether the submitted score became a new high score.
 */
#pragma once

namespace quorvex {

struct PlayerStateSetChapterScoreResponse {
    bool wasNewHighScore = false;
};

}  // namespace quorvex

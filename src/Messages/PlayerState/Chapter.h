/*
 * Covers chapter progress in the player state: selected and live chapter, scores, reward claims,
 * best time and revive count. Reads pair an often empty request with a filled response, and writes
 * reverse that. A score write can also be announced through a broadcast message with the same
 * record flag.
 */
#pragma once

#include <cstdint>
#include <string>

namespace quorvex {

// Answered and published by PlayerStateSystem.

struct GetCurrentChapterIndexRequest {};

struct GetCurrentChapterIndexResponse {
    int32_t currentChapterIndex = 0;
};

struct PlayerStateGetCurrentSelectedMapAndChapterRequest {};

// Map and chapter count from one, so the default 0 names neither and marks an unfilled reply.
struct PlayerStateGetCurrentSelectedMapAndChapterResponse {
    int32_t mapNumberOneBased = 0;
    int32_t chapterNumberInMapOneBased = 0;
    std::string chapterId;
};

struct PlayerStateGetCurrentLiveMapAndChapterRequest {};

// Same fields as the selected reply, but a separate type, so the two queries cannot be mixed up.
struct PlayerStateGetCurrentLiveMapAndChapterResponse {
    int32_t mapNumberOneBased = 0;
    int32_t chapterNumberInMapOneBased = 0;
    std::string chapterId;
};

struct PlayerStateGetCurrentLiveChapterRequest {};

struct PlayerStateGetCurrentLiveChapterResponse {
    int32_t currentLiveChapter = 0;
};

struct PlayerStateSetChapterRequest {
    int32_t chapterNumber = 0;
};

struct PlayerStateSetChapterResponse {};

struct PlayerStateGetChapterScoreRequest {
    int32_t chapterIndex = 0;
};

struct PlayerStateGetChapterScoreResponse {
    int32_t highScore = 0;
};

struct PlayerStateSetChapterScoreRequest {
    int32_t chapterIndex = 0;
    int32_t score = 0;
};

// Tells the writer at once whether the score beat the record.
struct PlayerStateSetChapterScoreResponse {
    bool wasNewHighScore = false;
};

// Repeats the index, score and flag so that subscribers need no follow-up query.
struct ChapterScoreUpdatedMessage {
    int32_t chapterIndex = 0;
    int32_t newScore = 0;
    bool wasNewHighScore = false;
};

struct PlayerStateGetChapterRewardStateRequest {};

struct PlayerStateGetChapterRewardStateResponse {
    bool wasFirstRewardClaimed = false;
    bool wasSecondRewardClaimed = false;
    bool wasThirdRewardClaimed = false;
    // A stored flag of its own; nothing here derives it from the other three.
    bool wasAllRewardsClaimed = false;
};

// Carries the full set, so a flag left out is sent as false, meaning unclaimed.
struct PlayerStateSetChapterRewardStateRequest {
    bool wasFirstRewardClaimed = false;
    bool wasSecondRewardClaimed = false;
    bool wasThirdRewardClaimed = false;
    bool wasAllRewardsClaimed = false;
};

struct PlayerStateSetChapterRewardStateResponse {};

struct PlayerStateGetBestTimeRequest {};

struct PlayerStateGetBestTimeResponse {
    int32_t bestTimeInSeconds = 0;
};

struct PlayerStateSetBestTimeRequest {
    int32_t bestTimeInSeconds = 0;
};

struct PlayerStateSetBestTimeResponse {};

struct PlayerStateGetReviveTimesRequest {};

struct PlayerStateGetReviveTimesResponse {
    int32_t reviveTimes = 0;
};

struct PlayerStateUpdateReviveTimesRequest {
    int32_t reviveTimes = 0;
};

struct PlayerStateUpdateReviveTimesResponse {};

}  // namespace quorvex

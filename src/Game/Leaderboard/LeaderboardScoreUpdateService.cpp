/*
 * Sends the player's chapter total to the leaderboard, either in the background after a chapter
 * score message or when a caller awaits it. Both ways end in the overload that takes a country,
 * which checks the configuration and environment and then writes. Errors are logged on the
 * background path only; a direct caller receives them.
 */
#include "Game/Leaderboard/LeaderboardScoreUpdateService.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <numeric>
#include <utility>
#include <vector>

#include "platform/Exceptions.h"

#include "Constants/ForgetContexts.h"
#include "Game/Leaderboard/ILeaderboardService.h"
#include "Game/PlayerState/IPlayerStateSystem.h"
#include "Utils/Logging/GameLogger.h"
#include "Utils/TaskExtensions.h"

namespace quorvex {

using platform::CancellationToken;
using platform::Task;

LeaderboardScoreUpdateService::LeaderboardScoreUpdateService(Dependencies dependencies) : _deps(std::move(dependencies)) {
    // A detector supplied in the dependencies is kept, so the default is used only when none was
    // given.
    if (!_deps.detectCountry) _deps.detectCountry = &CountryDetectionService::DetectPlayerCountryAsync;
    _chapterScoreSubscription = _deps.chapterScores->Subscribe([this](const ChapterScoreUpdatedMessage&) {
        if (_disposed) return;
        TaskExtensions::ForgetQuietly(PushInBackground(_cancellation.Token()), ForgetContexts::LeaderboardUpdate1);
    });
}

// Runs once; later calls return at once. The flag is set first, so a message arriving during the
// teardown starts no push, and the cancel then reaches pushes already under way.
void LeaderboardScoreUpdateService::Dispose() {
    if (_disposed) return;
    _disposed = true;
    _chapterScoreSubscription.Dispose();
    _cancellation.Cancel();
}

Task<> LeaderboardScoreUpdateService::PushInBackground(CancellationToken token) {
    // The task owns the service while it runs, so members stay valid across awaits even if the
    // container lets go.
    auto keepAlive = shared_from_this();
    try {
        co_await UpdatePlayerDataInLeaderboard(token);
    } catch (const platform::OperationCanceledException&) {
        // Caught ahead of the broader handlers so that a cancelled push is not logged as a failed
        // write.
        throw;
    } catch (const platform::Exception& error) {
        GameLogger::LogError("[LeaderboardScoreUpdateService] The leaderboard write failed: " + error.Message());
    } catch (const std::exception& error) {
        GameLogger::LogError(std::string("[LeaderboardScoreUpdateService] The leaderboard write failed: ") + error.what());
    }
}

Task<> LeaderboardScoreUpdateService::UpdatePlayerDataInLeaderboard(CancellationToken token) {
    auto keepAlive = shared_from_this();
    const CountryDetectionResult country = co_await _deps.detectCountry(token);
    co_await UpdatePlayerDataInLeaderboard(country.CountryCode, token);
}

Task<> LeaderboardScoreUpdateService::UpdatePlayerDataInLeaderboard(std::string countryCode, CancellationToken token) {
    auto keepAlive = shared_from_this();
    // Checked after the country is known, so a disabled leaderboard stops the write but not the
    // detection before it.
    const LeaderboardData data = _deps.leaderboardData ? _deps.leaderboardData->GetData(0) : LeaderboardData{};
    if (!data.isLeaderboardEnabled || _deps.environment != BackendEnvironment::Prod) co_return;
    IPlayerStateSystem& player = *_deps.playerState;
    const std::string userId = player.GetUserId();
    std::string name = player.GetPlayerName();
    const int32_t pictureId = player.GetProfilePictureId();
    const int32_t frameId = player.GetProfileFrameId();
    const std::vector<int32_t> highScores = player.GetChapterHighscores();
    // Summed wide: the record holds 32 bits, and a sum past them is held at the largest.
    const int64_t sum = std::accumulate(highScores.begin(), highScores.end(), int64_t{0});
    // Scores of 1,200 and 800 give 2,000; two of 2,000,000,000 give 2,147,483,647. No scores give
    // 0, and a negative sum is raised to 0.
    const int32_t total = static_cast<int32_t>(std::clamp<int64_t>(sum, 0, std::numeric_limits<int32_t>::max()));
    // The record gets a country and a name even when both are empty. The popup's context differs:
    // it keeps an empty code.
    if (countryCode.empty()) countryCode = "US";
    if (name.empty()) name = "Player";
    co_await _deps.leaderboard->UpdatePlayerScore(userId, name, total, pictureId, frameId, countryCode, token);
}

}  // namespace quorvex

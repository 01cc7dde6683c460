#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

namespace quorvex::runner {

// What the game held as a level began: the profile and where the generators stood.
struct LevelStart;

// A level as a day's start asked the game for it.
struct PlayedLevel {
    int32_t chapter = 0;
    bool trial = false;
    // 0 "wood", 1 "silver", 2 "gold".
    uint8_t trialDifficulty = 0;
    // The first level of a new profile, which the game starts on its own after the start-up.
    bool tutorial = false;
    // The seed of the start that played it.
    int32_t seed = 0;
    // How it ended: the wave it reached and its kills (none noted: -1).
    int32_t wave = -1;
    int32_t kills = -1;
    // Its own frames, from its start to the hub after it, or to its start's end where that came
    // first (`cut`): the app closed, or the run's frames ran out, mid-level.
    int32_t frames = -1;
    bool cut = false;
    // Its beginning, so that a run can play it again from the same profile and draws; none for the
    // levels of a run that did not note them.
    std::shared_ptr<const LevelStart> start;
};

// What a headless run played: its status, its frames, and the levels the game was asked for.
struct PlayResult {
    int status = 0;
    // Every simulated frame, the start-ups' included (PlayLevels: the levels' own alone).
    int64_t frames = 0;
    // The wall-clock seconds of the frames after each start-up (PlayLevels: of the levels' own).
    double wallSeconds = 0.0;
    int frameRate = 60;
    std::vector<PlayedLevel> levels;
    // PlayLevels: the levels that went on from the clocks their noted beginning had.
    int levelsCarried = 0;
    // PlayLevels: the levels ended as losses for running far past the day's length.
    int levelsGivenUp = 0;
};

// The content folder as the runner finds it without --content: the first content/ above the
// executable or the working folder, else the source tree's the build was configured from.
std::optional<std::filesystem::path> FindContent();

// The runner's command line; its exit status.
int Main(int argc, char** argv);

// What `quorvex --days N --seed S` plays, on a fresh temporary profile, printing what it prints.
// Without `content` the content folder is found as the runner finds it.
PlayResult PlayDays(int days, int32_t seed, const std::optional<std::filesystem::path>& content = std::nullopt);

// The given levels on a fresh profile with no hub between them, one start for the levels of each
// start that played them: each level's end goes straight into the next level, with the seed its
// start had, or from its noted beginning (the profile, the game's and the autoplay's draws, the
// runtime's and the phone's clocks as the day had them) where it has one. Only the levels' own
// frames count, from each one's start to the end of its closing windows.
PlayResult PlayLevels(const std::vector<PlayedLevel>& levels, const std::optional<std::filesystem::path>& content = std::nullopt);

}  // namespace quorvex::runner

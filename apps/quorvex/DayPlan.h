#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "platform/compat/DateTime.h"

namespace quorvex {

// The levels a kind of weapon was played through on one chapter: what it killed, in how long, and
// the weapon's attack stat the last time. Its kill rate is what the autoplay weighs weapons by.
struct WeaponRuns {
    int64_t kills = 0;
    int64_t seconds = 0;
    int32_t attack = 0;
    int32_t levels = 0;
    int32_t wins = 0;
};
// By weapon kind ("axe") and chapter ("2-1").
using WeaponRecord = std::map<std::pair<std::string, std::string>, WeaponRuns>;

// What the autoplay has done on one profile so far; carried from start to start, and kept in
// the data folder so that a runner killed mid-day carries on where it was.
struct PlayTally {
    int32_t levelsWon = 0;
    int32_t levelsLost = 0;
    int32_t trialsPlayed = 0;
    int32_t revives = 0;
    int32_t hubActions = 0;
    int32_t questsDone = 0;
    // The live chapter's losses since it was last won or another chapter was played.
    int32_t lossesInARow = 0;
    // What the profile held when a start last ended.
    int32_t chaptersWon = 0;
    int32_t playerLevel = 0;
    int32_t gearOwned = 0;
    int64_t coins = 0;
    int64_t gems = 0;
    WeaponRecord weaponRuns;
};

// The phone's days: the app is started at set hours and closed when the player is done with it.
// The simulated clock, the starts made and the tally live in "autoplay-plan.txt" of the data
// folder, written as the play goes on.
class DayPlan {
public:
    static constexpr const char* FileName = "autoplay-plan.txt";
    // A plan is a few dozen short lines; a larger file is set aside as damaged, unread.
    static constexpr size_t MaxFileBytes = 64u << 10;
    // The hours of a day at which the player picks the phone up.
    static constexpr int StartHours[] = {8, 12, 16, 20};
    // A start is closed at the latest after this long, at the hub.
    static constexpr int64_t MaxStartMinutes = 90;

    // A plan of `days` days from `first`, or the one the folder holds when it is not played out
    // (a runner killed mid-plan carries on). A file that does not read is an error; one past its
    // bound is set aside and a new plan begins.
    static DayPlan LoadOrBegin(const std::filesystem::path& dataFolder, int days, platform::DateTime first);

    // The time of the next start, or none once the plan is played out. A start that was cut off
    // (the runner was killed) is picked up at once, at the time last written.
    std::optional<platform::DateTime> NextStart() const;
    // Marks a start begun at `at`; written at once.
    void BeginStart(platform::DateTime at);
    // The clock as the start plays; written every `WriteEveryMinutes` of simulated time.
    void Advance(platform::DateTime now);
    void EndStart(platform::DateTime now);

    int32_t StartsBegun() const { return _starts; }
    bool Resumed() const { return _resumed; }
    // What is wrong with the folder's plan when it does not read, as one line that tells what to
    // do; none when it reads or there is none. The plan is the runner's own file (written by
    // hand, or by another program), so the runner asks before it begins another over it: a new
    // plan's clock would start again on days the profile has already lived.
    static std::optional<std::string> Unreadable(const std::filesystem::path& dataFolder);
    bool InStart() const { return _inStart; }
    platform::DateTime Now() const { return platform::DateTime(_now, platform::DateTimeKind::Utc); }
    platform::DateTime First() const { return platform::DateTime(_first, platform::DateTimeKind::Utc); }
    platform::DateTime Until() const { return platform::DateTime(_until, platform::DateTimeKind::Utc); }
    // "day 2 12:05": the day since the folder's first plan began, counted from 1 (a plan that
    // follows a played-out one goes on counting), and the time of day.
    std::string Describe(platform::DateTime at) const;
    PlayTally& tally() { return _tally; }
    const PlayTally& tally() const { return _tally; }
    void Save() const;

    static constexpr int64_t WriteEveryMinutes = 1;

private:
    std::filesystem::path _file;
    // The first day of the folder's first plan.
    int64_t _origin = 0;
    int64_t _first = 0;
    int64_t _until = 0;
    int64_t _now = 0;
    int64_t _written = 0;
    int32_t _starts = 0;
    bool _inStart = false;
    bool _resumed = false;
    PlayTally _tally;

    static std::string UnreadableText(const std::string& why);

    // The plan file's text; none when there is none, or when it was past its bound and set aside.
    // InvalidDataException when it cannot be read.
    static std::optional<std::string> Stored(const std::filesystem::path& file);
    // The plan as written; InvalidDataException naming the field that does not read.
    void Read(const std::string& text);
};

}  // namespace quorvex

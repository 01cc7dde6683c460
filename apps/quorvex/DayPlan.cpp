#include "DayPlan.h"

#include <cstdio>
#include <map>
#include <sstream>
#include <system_error>

#include "platform/Exceptions.h"
#include "platform/compat/TimeSpan.h"
#include "platform/io/File.h"
#include "platform/io/FileWriter.h"
#include "platform/io/StoredFile.h"

namespace quorvex {
namespace {

namespace fs = std::filesystem;
using platform::DateTime;
using platform::DateTimeKind;
using platform::TimeSpan;

// The first start hour at or after `from` (strictly after it unless `inclusive`).
DateTime NextSlot(DateTime from, bool inclusive) {
    for (DateTime day = from.Date();; day = day.AddDays(1)) {
        for (int hour : DayPlan::StartHours) {
            const DateTime slot = day.AddHours(hour);
            if (slot.Ticks() > from.Ticks() || (inclusive && slot.Ticks() == from.Ticks())) return slot;
        }
    }
}

}  // namespace

std::optional<std::string> DayPlan::Stored(const fs::path& file) {
    // A run before this one in the process may still be writing it.
    platform::FileWriter::Shared().Wait(file);
    if (!platform::File::EntryExists(file)) return std::nullopt;
    try {
        return platform::StoredFile::ReadAllText(file, MaxFileBytes);
    } catch (const platform::UnreadableFileException&) {
        // Set aside: the days begin again on the profile, as after a plan played out.
        return std::nullopt;
    } catch (const platform::Exception&) {
        throw platform::InvalidDataException("cannot be read");
    }
}

void DayPlan::Read(const std::string& text) {
    DayPlan& plan = *this;
    {
        std::istringstream in(text);
        std::map<std::string, std::string> values;
        std::string key, value;
        for (std::string line; std::getline(in, line);) {
            std::istringstream fields(line);
            if (line.starts_with("weapon-run ")) {
                // "weapon-run axe 2-1 kills seconds attack levels wins"; a line that does not read is
                // dropped, and that kind is weighed by its stats there again.
                std::string kind, chapter;
                WeaponRuns runs;
                fields >> key >> kind >> chapter >> runs.kills >> runs.seconds >> runs.attack >> runs.levels >> runs.wins;
                if (fields && runs.kills >= 0 && runs.seconds > 0 && runs.attack >= 0 && runs.wins >= 0 && runs.levels >= runs.wins)
                    plan._tally.weaponRuns[{kind, chapter}] = runs;
                continue;
            }
            if (fields >> key) {
                std::getline(fields >> std::ws, value);
                values[key] = value;
            }
        }
        auto number = [&](const char* name) -> int64_t {
            auto it = values.find(name);
            if (it == values.end()) throw platform::InvalidDataException(std::string(name) + ": missing");
            try {
                size_t used = 0;
                const int64_t parsed = std::stoll(it->second, &used);
                if (used != it->second.size()) throw std::invalid_argument(it->second);
                return parsed;
            } catch (const std::exception&) {
                throw platform::InvalidDataException(std::string(name) + ": not a whole number");
            }
        };
        plan._first = number("first");
        // Absent from the plans of runners before it was kept: their first plan began there.
        plan._origin = values.contains("origin") ? number("origin") : plan._first;
        plan._until = number("until");
        plan._now = plan._written = number("now");
        plan._starts = static_cast<int32_t>(number("starts"));
        plan._inStart = number("in-start") != 0;
        auto& t = plan._tally;
        t.levelsWon = static_cast<int32_t>(number("levels-won"));
        t.levelsLost = static_cast<int32_t>(number("levels-lost"));
        t.trialsPlayed = static_cast<int32_t>(number("trials-played"));
        t.revives = static_cast<int32_t>(number("revives"));
        t.hubActions = static_cast<int32_t>(number("hub-actions"));
        // Absent from the plans of runners before they were counted.
        t.questsDone = values.contains("quests-done") ? static_cast<int32_t>(number("quests-done")) : 0;
        t.lossesInARow = values.contains("losses-in-a-row") ? static_cast<int32_t>(number("losses-in-a-row")) : 0;
        t.chaptersWon = static_cast<int32_t>(number("chapters-won"));
        t.playerLevel = static_cast<int32_t>(number("player-level"));
        t.gearOwned = static_cast<int32_t>(number("gear-owned"));
        t.coins = number("coins");
        t.gems = number("gems");
        if (plan._starts < 0) throw platform::InvalidDataException("starts: below 0");
        if (plan._until < plan._first) throw platform::InvalidDataException("until: before first");
    }
}

std::string DayPlan::UnreadableText(const std::string& why) {
    return std::string("the data folder's plan ") + FileName + " does not read (" + why + "); remove it to begin a new plan";
}

std::optional<std::string> DayPlan::Unreadable(const fs::path& dataFolder) {
    DayPlan plan;
    plan._file = dataFolder / FileName;
    platform::FileWriter::Shared().Wait(plan._file);
    std::error_code error;
    const auto status = fs::symlink_status(plan._file, error);
    if (!fs::exists(status)) return std::nullopt;
    // One past its bound, or no file, is set aside when the plan loads, once the folder is this run's:
    // the check leaves the folder as it is.
    if (!fs::is_regular_file(status) || fs::file_size(plan._file, error) > MaxFileBytes || error) return std::nullopt;
    try {
        if (auto text = Stored(plan._file)) plan.Read(*text);
    } catch (const platform::InvalidDataException& e) {
        return UnreadableText(e.Message());
    }
    return std::nullopt;
}

DayPlan DayPlan::LoadOrBegin(const fs::path& dataFolder, int days, DateTime first) {
    DayPlan plan;
    plan._file = dataFolder / FileName;
    std::optional<std::string> stored;
    try {
        stored = Stored(plan._file);
        if (stored) plan.Read(*stored);
    } catch (const platform::InvalidDataException& e) {
        throw platform::InvalidDataException(UnreadableText(e.Message()));
    }
    if (stored) {
        if (plan.NextStart()) {
            plan._resumed = true;
            return plan;
        }
        // Played out: another plan of as many days follows on the same profile.
        first = NextSlot(plan.Now(), false);
    }
    if (plan._origin == 0) plan._origin = first.Ticks();
    plan._first = first.Ticks();
    plan._now = plan._written = first.Ticks();
    plan._until = first.Date().AddDays(days).Ticks();
    plan._inStart = false;
    plan.Save();
    return plan;
}

std::optional<DateTime> DayPlan::NextStart() const {
    if (_inStart) return Now();
    const DateTime next = NextSlot(Now(), _starts == 0 || _now == _first);
    if (next.Ticks() >= _until) return std::nullopt;
    return next;
}

void DayPlan::BeginStart(DateTime at) {
    _now = _written = at.Ticks();
    ++_starts;
    _inStart = true;
    Save();
}

void DayPlan::Advance(DateTime now) {
    _now = now.Ticks();
    if (_now - _written < WriteEveryMinutes * TimeSpan::TicksPerMinute) return;
    _written = _now;
    Save();
}

void DayPlan::EndStart(DateTime now) {
    _now = _written = now.Ticks();
    _inStart = false;
    Save();
}

std::string DayPlan::Describe(DateTime at) const {
    const DateTime origin(_origin, DateTimeKind::Utc);
    const int64_t day = (at.Date().Ticks() - origin.Date().Ticks()) / TimeSpan::TicksPerDay + 1;
    char text[32];
    std::snprintf(text, sizeof text, "day %lld %02d:%02d", static_cast<long long>(day), at.Hour(), at.Minute());
    return text;
}

// Written beside and moved over the old file, so that a kill mid-write leaves one or the other, on
// the writer thread that saves the profile: the frames never wait for the device, and the plan lands
// in order with the profile's saves. A failed write is raised by the next save.
void DayPlan::Save() const {
    std::ostringstream out;
    const auto& t = _tally;
    out << "origin " << _origin << "\nfirst " << _first << "\nuntil " << _until << "\nnow " << _now << "\nstarts " << _starts << "\nin-start "
        << (_inStart ? 1 : 0) << "\nlevels-won " << t.levelsWon << "\nlevels-lost " << t.levelsLost << "\ntrials-played "
        << t.trialsPlayed << "\nrevives " << t.revives << "\nhub-actions " << t.hubActions << "\nquests-done " << t.questsDone
        << "\nlosses-in-a-row " << t.lossesInARow << "\nchapters-won " << t.chaptersWon << "\nplayer-level " << t.playerLevel
        << "\ngear-owned " << t.gearOwned << "\ncoins " << t.coins << "\ngems " << t.gems << "\n";
    for (const auto& [at, runs] : t.weaponRuns)
        out << "weapon-run " << at.first << " " << at.second << " " << runs.kills << " " << runs.seconds << " " << runs.attack << " "
            << runs.levels << " " << runs.wins << "\n";
    const std::string text = out.str();
    auto& writer = platform::FileWriter::Shared();
    // Taken first: what a save raises is an earlier write's failure, never its own.
    const auto failure = writer.TakeFailure(_file);
    writer.Write(_file, _file.string() + ".new", std::vector<uint8_t>(text.begin(), text.end()));
    if (failure) {
        try {
            std::rethrow_exception(failure);
        } catch (const platform::Exception& error) {
            throw platform::IOException("cannot write " + _file.string() + ": " + error.Message());
        }
    }
}

}  // namespace quorvex

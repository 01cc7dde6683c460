// A simulated day of play in-process, as `quorvex --days 1 --seed S` plays it from a fresh
// profile: the boots, the hub, the saves and the levels. Its floor, in the same case: the levels
// the day played, each started straight from the last one's end with no hub between them, the
// levels of each of the day's starts in one start of their own, from the profile, the game's and
// the autoplay's draws, the autoplay's timers and presses, and the runtime's and the phone's
// clocks the day had as that level began, and with the asset bundles the day had loaded by then
// (so its gear loads take the day's frames), on the background the day's came up on, counting the
// levels' own frames alone. So the floor plays the day's chapters with the day's gear, and their
// waves and kills come out as the day's; the bench reports how many levels ended alike, and how
// many went on from the day's clocks (a level whose start-up ran past the day's clock plays on
// its own).
// The gap between the two is what the hub, the boots and the saves between levels cost. With
// DAYBENCH_LEVELS set, a line per level on standard error sets the day's wave, kills and own
// frames beside the floor's, and tells a day's level its start's end cut short.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <unistd.h>

#include "platform/log/Log.h"

#include "Runner.h"
#include "support/ContentFolder.h"

namespace {

using quorvex::runner::PlayResult;

// The runner's lines (a few hundred a day, and the game's own on standard error) go nowhere while
// a case plays, so the bench's report stays readable.
class Silenced {
public:
    Silenced() {
        std::fflush(stdout);
        std::fflush(stderr);
        _out = dup(STDOUT_FILENO);
        _err = dup(STDERR_FILENO);
        const int null = open("/dev/null", O_WRONLY);
        if (null >= 0) {
            dup2(null, STDOUT_FILENO);
            dup2(null, STDERR_FILENO);
            close(null);
        }
    }
    ~Silenced() {
        std::fflush(stdout);
        std::fflush(stderr);
        if (_out >= 0) dup2(_out, STDOUT_FILENO), close(_out);
        if (_err >= 0) dup2(_err, STDERR_FILENO), close(_err);
    }
    Silenced(const Silenced&) = delete;
    Silenced& operator=(const Silenced&) = delete;

private:
    int _out = -1;
    int _err = -1;
};

void Report(benchmark::State& state, const std::string& prefix, int64_t frames, double wallSeconds, int frameRate) {
    state.counters[prefix + "_frames"] = static_cast<double>(frames);
    state.counters[prefix + "_frames_per_s"] = static_cast<double>(frames) / wallSeconds;
    state.counters[prefix + "_x_real_time"] = static_cast<double>(frames) / frameRate / wallSeconds;
}

// The day's figures are its whole wall time, the scratch profile's making and every start-up
// included; the floor's are the levels' frames alone. Both play the content QUORVEX_CONTENT names,
// else the one the runner finds.
void BM_DayAgainstLevelFloor(benchmark::State& state) {
    platform::Log::SetStandardErrorEnabled(false);
    const auto seed = static_cast<int32_t>(state.range(0));
    const auto content = bench_support::ContentFolder();
    for (auto _ : state) {
        PlayResult day;
        PlayResult floorRun;
        double daySeconds = 0.0;
        {
            Silenced quiet;
            const auto started = std::chrono::steady_clock::now();
            day = quorvex::runner::PlayDays(1, seed, content);
            daySeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
            if (day.status == 0 && !day.levels.empty()) floorRun = quorvex::runner::PlayLevels(day.levels, content);
        }
        state.SetIterationTime(daySeconds);
        if (day.status != 0 || day.levels.empty()) {
            state.SkipWithError(("the day ended with status " + std::to_string(day.status) + " after " +
                                 std::to_string(day.levels.size()) + " levels; quorvex --days 1 --seed " + std::to_string(seed) +
                                 " tells why")
                                    .c_str());
            return;
        }
        if (floorRun.status != 0 || floorRun.levels.size() != day.levels.size()) {
            state.SkipWithError(("the floor ended with status " + std::to_string(floorRun.status) + " after " +
                                 std::to_string(floorRun.levels.size()) + " of " + std::to_string(day.levels.size()) + " levels")
                                    .c_str());
            return;
        }
        for (size_t i = 0; i < day.levels.size(); ++i) {
            if (floorRun.levels[i].chapter != day.levels[i].chapter || floorRun.levels[i].trial != day.levels[i].trial) {
                state.SkipWithError(("the floor's level " + std::to_string(i + 1) + " is not the day's").c_str());
                return;
            }
        }
        // Like for like: the waves reached and the enemies killed, over the day and over the floor.
        double dayWaves = 0, floorWaves = 0, dayKills = 0, floorKills = 0, alike = 0, sameLength = 0,
               alikeToTheFrame = 0, cut = 0;
        for (size_t i = 0; i < day.levels.size(); ++i) {
            const auto& a = day.levels[i];
            const auto& b = floorRun.levels[i];
            dayWaves += a.wave;
            floorWaves += b.wave;
            dayKills += a.kills;
            floorKills += b.kills;
            if (a.wave == b.wave && a.kills == b.kills) ++alike;
            if (a.frames == b.frames) ++sameLength;
            if (a.wave == b.wave && a.kills == b.kills && a.frames == b.frames) ++alikeToTheFrame;
            if (a.cut) ++cut;
            if (std::getenv("DAYBENCH_LEVELS"))
                std::fprintf(stderr, "%2zu seed %d ch %d%s | day w %d k %d f %d%s | floor w %d k %d f %d%s\n", i + 1,
                             a.seed, a.chapter, a.trial ? " trial" : "", a.wave, a.kills, a.frames, a.cut ? " CUT" : "",
                             b.wave, b.kills, b.frames, b.cut ? " CUT" : "");
        }
        state.counters["levels"] = static_cast<double>(day.levels.size());
        state.counters["levels_alike"] = alike;
        state.counters["levels_on_day_clock"] = floorRun.levelsCarried;
        // Alike to the frame, and the day's levels cut short by their start's end.
        state.counters["levels_same_length"] = sameLength;
        state.counters["levels_alike_to_the_frame"] = alikeToTheFrame;
        // Floor levels that ran far past the day's and were ended as losses.
        state.counters["levels_given_up"] = floorRun.levelsGivenUp;
        state.counters["levels_cut"] = cut;
        state.counters["day_waves"] = dayWaves;
        state.counters["floor_waves"] = floorWaves;
        state.counters["day_kills"] = dayKills;
        state.counters["floor_kills"] = floorKills;
        Report(state, "day", day.frames, daySeconds, day.frameRate);
        Report(state, "floor", floorRun.frames, floorRun.wallSeconds, floorRun.frameRate);
        const double dayRate = static_cast<double>(day.frames) / daySeconds;
        const double floorRate = static_cast<double>(floorRun.frames) / floorRun.wallSeconds;
        state.counters["day_to_floor"] = dayRate / floorRate;
    }
}
// One day is some seconds of wall time: a single iteration, timed by hand so that the floor that
// follows it stays out of the reported time.
BENCHMARK(BM_DayAgainstLevelFloor)->Arg(1)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace

#include "Runner.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/Exceptions.h"
#include "platform/log/Log.h"

#include "RunFolders.h"
#include "RunLevels.h"
#include "RunOptions.h"
#include "RunPlay.h"
#include "RunReport.h"
#include "StopSignals.h"

// The runner's entry: the command line or an in-process caller's run, with the engine log's echo
// and the guard that turns content that does not read into one line. The options, the folders,
// the stop signals, the report and the run itself have sources of their own.
namespace quorvex::runner {

namespace {

// The engine log's plain lines (a store telling what it opened and found) are a developer's, not a
// user's: while it lives, standard error echoes only the warnings, errors, assertions and
// exceptions. Sinks and the hook still see every line.
class StandardErrorEcho {
public:
    StandardErrorEcho() {
        platform::Log::SetStandardErrorEnabled(false);
        _sink = platform::Log::AddSink([](const std::string& condition, const std::string& trace, platform::LogType type) {
            if (type == platform::LogType::Log) return;
            std::string line = condition;
            if (!trace.empty()) line += "\n" + trace;
            line += "\n";
            // One write per line keeps it whole beside other threads' lines.
            std::fwrite(line.data(), 1, line.size(), stderr);
        });
    }
    ~StandardErrorEcho() {
        platform::Log::RemoveSink(_sink);
        platform::Log::SetStandardErrorEnabled(true);
    }
    StandardErrorEcho(const StandardErrorEcho&) = delete;
    StandardErrorEcho& operator=(const StandardErrorEcho&) = delete;

private:
    int _sink;
};

// Content that does not read stops the runner with the file and field it names; the unwinding
// removes the autoplay's temporary profile.
template <typename Body>
int Guarded(Body body) {
    try {
        return body();
    } catch (const platform::InvalidDataException& e) {
        std::fprintf(stderr, "quorvex: content error: %s\n", OneLine(e.Message()).c_str());
    } catch (const platform::Exception& e) {
        std::fprintf(stderr, "quorvex: %s: %s\n", e.TypeName(), OneLine(e.Message()).c_str());
    }
    return 2;
}

}  // namespace

int Main(int argc, char** argv) {
    const StandardErrorEcho echo;
    return Guarded([&] {
        Options options;
        if (auto status = ParseOptions(argc, argv, options)) return *status;
        CatchStopSignals();
        return Run(options, {});
    });
}

std::optional<std::filesystem::path> FindContent() { return DefaultContentFolder(); }

PlayResult PlayDays(int days, int32_t seed, const std::optional<std::filesystem::path>& content) {
    PlayResult played;
    played.status = Guarded([&] {
        Options options;
        options.days = days;
        options.seed = seed;
        options.contentFolder = content;
        return Run(options, {&played.levels, nullptr, &played});
    });
    return played;
}

PlayResult PlayLevels(const std::vector<PlayedLevel>& levels, const std::optional<std::filesystem::path>& content) {
    PlayResult played;
    std::vector<LevelFloor> floors = LevelFloor::PerStart(levels);
    played.status = Guarded([&] {
        Options options;
        options.seed = levels.empty() ? DefaultSeed : levels.front().seed;
        // Every level may take as long as a start may.
        options.frames = static_cast<int>(std::min<int64_t>(100000000, (static_cast<int64_t>(levels.size()) + 1) * DefaultAutoplayFrames));
        options.contentFolder = content;
        return Run(options, {&played.levels, &floors, &played});
    });
    size_t next = 0;
    for (const LevelFloor& floor : floors)
        for (const auto& [frames, cut] : floor.levelFrames()) {
            if (next >= played.levels.size()) break;
            played.levels[next].frames = frames;
            played.levels[next++].cut = cut;
        }
    // A level that never ended, or one the game would not start, leaves the floor short.
    for (const LevelFloor& floor : floors) {
        played.frames += floor.frames;
        played.wallSeconds += floor.wallSeconds;
        played.levelsCarried += floor.levelsCarried();
        played.levelsGivenUp += floor.levelsGivenUp();
        if (played.status == 0 && (!floor.Done() || floor.levelsStarted() != static_cast<int>(floor.size())))
            played.status = 1;
    }
    return played;
}

}  // namespace quorvex::runner

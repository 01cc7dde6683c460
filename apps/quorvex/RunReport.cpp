/*
 * Turns a finished run into text and an exit status, and collects on the way what that text needs.
 * Captured game log lines are first filtered by prefix, then parsed into live-ops lines and a list
 * of played levels. Service counts are added up in a tally start by start and printed later, with
 * the single-start report or on their own. The report prints the figures and picks the exit status
 * from the app's error state, a stop signal or the game's own quit. Results go to standard output,
 * while failures and measured speed go to standard error. The folder functions describe the
 * profile, caches and unfinished level found on disk.
 */
#include "RunReport.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <system_error>
#include <thread>

#include "platform/Exceptions.h"
#include "platform/io/File.h"
#include "platform/io/FileWriter.h"
#include "platform/kits/attribution/StandInAttribution.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"
#include "platform/web/CurlTransport.h"
#include "platform/web/WebRequest.h"

#include "App/AppManager.h"
#include "App/Boot/AppScope.h"
#include "Autoplay.h"
#include "Data/Level/LevelRelatedData.h"
#include "Data/Level/LevelState.h"
#include "DataSource/Serialization/LevelStateSerializer.h"
#include "DataSource/Storage/LevelStateStorage.h"
#include "Messages/PlayerState/State.h"
#include "RunFolders.h"
#include "StopSignals.h"

namespace quorvex::runner {

namespace fs = std::filesystem;

// Works on its own copy and swaps character for character, so the length stays the same: "a\r\nb"
// comes out with two spaces between a and b.
std::string OneLine(std::string text) {
    for (char& c : text)
        if (c == '\n' || c == '\r') c = ' ';
    return text;
}

// A failure and its causes, outermost first, on one line.
std::string Describe(const platform::Exception& failure) {
    std::string text;
    // Follows the inner exceptions until there is none. Type A with message x, caused by type B
    // with message y, gives "A: x; caused by B: y".
    for (const platform::Exception* at = &failure; at; at = at->InnerException().get()) {
        if (!text.empty()) text += "; caused by ";
        text += std::string(at->TypeName()) + ": " + OneLine(at->Message());
    }
    return text;
}

// Counts are added to those of earlier calls, so a start must be added only once. A null sink
// skips the analytics part, but the kit's events are still added.
void ServiceTally::Add(const platform::IngestionSink* ingestion, const platform::StandInAttribution& kit) {
    if (ingestion) {
        // The cast gives null when the transport is of another kind, and then there is no wait.
        if (auto curl = std::dynamic_pointer_cast<platform::CurlTransport>(platform::WebRequest::Transport())) {
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
            while (curl->ActiveCount() > 0 && std::chrono::steady_clock::now() < deadline) {
                // This loop holds the calling thread, so it polls the transport itself. At the
                // deadline it gives up, and the counts are taken as they stand.
                curl->Poll();
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        }
        // Read only after the wait, so that sends which finished during it are included.
        const auto counts = ingestion->counts();
        sink.track += counts.track;
        sink.engage += counts.engage;
        sink.integration += counts.integration;
        sink.refused += counts.refused;
        // Stays set once one start had a sink, so Print can tell a sink that counted zero from no
        // sink at all.
        hasSink = true;
    }
    events.Add(kit.events());
}

// The span is joined straight onto the label, so a caller's text has to bring its own leading
// space.
void ServiceTally::Print(const std::string& span) const {
    if (hasSink) {
        std::string line = "analytics sink" + span + ": track " + std::to_string(sink.track) + " records, engage " +
                           std::to_string(sink.engage) + " records";
        if (sink.integration > 0) line += ", Integration " + std::to_string(sink.integration);
        if (sink.refused > 0) line += ", refused " + std::to_string(sink.refused);
        std::printf("%s\n", line.c_str());
    }
    const auto& named = events.named();
    std::string line = "attribution kit" + span + ": " + std::to_string(events.total()) + " events";
    // The first entry opens the bracket and later ones follow a comma. Names a (2) and b (1) with
    // 3 others give " (a 2, b 1, other names 3)"; with no names it is " (other names 3)".
    for (size_t i = 0; i < named.size(); ++i)
        line += (i == 0 ? " (" : ", ") + named[i].name + " " + std::to_string(named[i].count);
    if (events.others() > 0)
        line += (named.empty() ? " (" : ", ") + std::string("other names ") + std::to_string(events.others());
    // Must test the same cases that open the bracket above, or the brackets would not pair up.
    if (!named.empty() || events.others() > 0) line += ")";
    std::printf("%s\n", line.c_str());
}

// Both prefixes must match the logged text exactly. They serve the filter and the parsers alike,
// so after a change in the game's wording the lines would drop out with no error.
constexpr std::string_view LiveOpsPrefix = "[SellXSystem] : ";
constexpr std::string_view LevelRunPrefix = "[GameManager] Run game state - GameStateQuorvex, with context - ";

// Only the lines the summary reads, and a bounded number of them: a run of many days would keep
// every line of its game otherwise.
bool ReadBySummary(quorvex::LogLevel level, std::string_view message) {
    // The parsers below ask the capture for Information messages only, so other levels need not be
    // kept.
    return level == quorvex::LogLevel::Information &&
           (message.starts_with(LiveOpsPrefix) || message.starts_with(LevelRunPrefix));
}

// The live-ops synchronisations of the run, one line per campaign and outcome, in their order.
void PrintLiveOps(const quorvex::GameLoggerCapture& log) {
    static const std::string prefix(LiveOpsPrefix);
    static const std::string named = " campaign with name : ";
    for (const std::string& message : log.Messages(quorvex::LogLevel::Information)) {
        // A search limited to position 0 is a plain "starts with" test.
        if (message.rfind(prefix, 0) != 0) continue;
        const size_t at = message.find(named);
        if (at == std::string::npos) continue;
        // The outcome is what stands between the prefix and the campaign marker: "[SellXSystem] :
        // Added campaign with name : Spring" prints as "live-ops: Added Spring".
        const std::string outcome = message.substr(prefix.size(), at - prefix.size());
        std::printf("live-ops: %s %s\n", outcome.c_str(), message.substr(at + named.size()).c_str());
    }
}

// The levels the game was asked for, in their order, as its state stack logs them.
void NoteLevels(const quorvex::GameLoggerCapture& log, int32_t seed,
                std::vector<quorvex::runner::PlayedLevel>& levels) {
    // Appends without clearing the list or dropping repeats, so a level asked for twice is noted
    // twice, each with the given seed.
    static const std::string prefix(LevelRunPrefix);
    for (const std::string& message : log.Messages(quorvex::LogLevel::Information)) {
        if (message.rfind(prefix, 0) != 0) continue;
        const std::string context = message.substr(prefix.size());
        quorvex::runner::PlayedLevel level;
        level.seed = seed;
        std::istringstream words(context);
        // Words may come in any order and unknown ones are skipped. "chapter=3 difficulty=2 trial"
        // sets chapter 3, trial difficulty 2 and the trial flag. The offsets 8 and 11 are the
        // lengths of "chapter=" and "difficulty="; a value that is not a number reads as 0.
        for (std::string word; words >> word;) {
            if (word.rfind("chapter=", 0) == 0)
                level.chapter = static_cast<int32_t>(std::strtol(word.c_str() + 8, nullptr, 10));
            else if (word.rfind("difficulty=", 0) == 0)
                level.trialDifficulty = static_cast<uint8_t>(std::strtol(word.c_str() + 11, nullptr, 10));
            else if (word == "trial")
                level.trial = true;
            else if (word == "tutorial")
                level.tutorial = true;
        }
        levels.push_back(level);
    }
}

// The failure that put the app in its error state, on standard error.
void ReportError() {
    // Stays null if the scope object, its component or its container is missing, and the message
    // then says that no failure was recorded.
    std::shared_ptr<const platform::Exception> failure;
    auto* root = platform::GameObject::FindByName("AppScope");
    auto* appScope = root ? root->GetComponent<quorvex::AppScope>() : nullptr;
    if (appScope && appScope->container())
        failure = appScope->container()->Resolve<quorvex::AppManager>()->LastFailure();
    std::fprintf(stderr, "quorvex: the app stopped in its error state: %s\n",
                 failure ? Describe(*failure).c_str() : "no failure recorded");
}

void PrintSpeed(int64_t frames, double wallSeconds, int frameRate) {
    // Measured, so it differs between runs: on standard error, apart from the game's output.
    if (wallSeconds <= 0.0 || frames <= 0) return;
    // 6000 frames in 10 seconds at a frame rate of 60 give 600 frames per second and 10.0 times
    // real time.
    std::fprintf(stderr, "speed: %.0f simulated frames per second, %.1f times real time\n",
                 static_cast<double>(frames) / wallSeconds, static_cast<double>(frames) / frameRate / wallSeconds);
}

// The order of the checks decides the exit status: an error state wins over a stop signal, and
// that over the game's own quit. With none of them the status is 0.
int Report(Summary& summary, platform::Runtime& runtime, bool returningPlayer, int firstFrame, double wallSeconds,
           const ServiceTally& services) {
    std::printf("frames: %d\nsimulated time: %.3f s\n", runtime.frameCount(), static_cast<double>(runtime.time()));
    // Only frames after firstFrame count here, unlike the total above, so wallSeconds has to cover
    // that same stretch.
    PrintSpeed(runtime.frameCount() - firstFrame, wallSeconds, runtime.targetFrameRate);
    std::printf("summary: %s start, %d app states (last %s), %d game states (last %s)\n",
                returningPlayer ? "returning" : "first", summary.appStates, summary.lastAppState.c_str(),
                summary.gameStates, summary.lastGameState.c_str());
    services.Print();
    // Set before the first return, so that it holds whichever way the run ended.
    summary.reported = true;
    if (summary.InError()) {
        ReportError();
        return 1;
    }
    if (Stopped()) {
        std::fprintf(stderr, "quorvex: stopped by %s\n", StopSignalName());
        return StopStatus();
    }
    if (runtime.HasQuit()) {
        std::printf("exit code: %d\n", runtime.exitStatus());
        // Keeps the low eight bits, the part a POSIX exit status carries: 256 becomes 0 and -1
        // becomes 255.
        return runtime.exitStatus() & 0xff;
    }
    return 0;
}

void PrintFolders(const DataFolders& data, bool scratch) {
    const auto& folders = data.folders;
    std::string profileLine = data.returningPlayer ? "found (returning start)" : "none (first start)";
    // A profile set aside as unreadable replaces the plain wording. A returning player then means
    // that the swap file supplied the profile.
    if (!data.profileStore->keptAside().empty()) {
        profileLine = "unreadable, kept as";
        for (const auto& kept : data.profileStore->keptAside()) profileLine += " " + kept.filename().string();
        profileLine += data.returningPlayer ? "; the swap file's profile (returning start)" : "; first start";
    }
    // An in-process restart's last cache write may still be on the writer's thread.
    platform::FileWriter::Shared().Wait(folders.temporaryCache / "_halvo.datax");
    // Has to follow the wait above, or a cache still being written could be reported as missing.
    const bool cachesFound = fs::exists(folders.temporaryCache / "_halvo.datax");
    if (scratch)
        std::printf("data: a fresh temporary profile (autoplay)\n");
    else
        std::printf("data: %s\ncache: %s\n", folders.persistentData.c_str(), folders.temporaryCache.c_str());
    std::printf("content: %s\n", folders.content.c_str());
    std::printf("profile: %s\ncaches: %s\n", profileLine.c_str(), cachesFound ? "found" : "none");
}

// What a returning start finds in the data folder, read as the game reads it: the profile's
// figures and a level left running.
std::string DescribeFolder(DataFolders& data) {
    // The profile and the level are read in separate try blocks, so an unreadable profile still
    // lets the level be described. The text starts with ": " to follow a caller's own words.
    std::string text;
    try {
        const quorvex::PlayerState state = data.profileStore->Fetch();
        text = ": player level " + std::to_string(state.playerLevel) + ", chapter " +
               quorvex::ChapterName(state.currentLiveChapter) + " open, coins " + std::to_string(state.coins) +
               ", gems " + std::to_string(state.gems) + ", " + std::to_string(state.gearData.size()) + " gear";
    } catch (const platform::Exception& e) {
        text = ": the profile does not read (" + OneLine(e.Message()) + ")";
    }
    const fs::path level = data.folders.persistentData / quorvex::LevelStateStorage::FILE_NAME;
    std::error_code error;
    // With the error code, a path that cannot be checked counts as no level instead of throwing.
    if (fs::exists(level, error)) {
        try {
            const quorvex::LevelState stored = quorvex::LevelStateSerializer::Deserialize(
                platform::File::ReadAllBytes(level, quorvex::LevelStateStorage::MAX_FILE_BYTES));
            // A reference into the stored state, so the text is built while that state is still in
            // scope.
            const auto& at = *stored.levelRelatedData;
            text += "; a level in progress: chapter " + quorvex::ChapterName(at.currentChapter) + " at wave " +
                    std::to_string(at.currentWave);
        } catch (const platform::Exception& e) {
            text += "; a level file that does not read (" + OneLine(e.Message()) + ")";
        }
    }
    return text;
}

}  // namespace quorvex::runner

#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/kits/NameCounts.h"
#include "platform/kits/analytics/IngestionSink.h"
#include "platform/kits/attribution/StandInAttribution.h"

#include "Runner.h"
#include "Utils/Logging/GameLoggerCapture.h"

namespace platform {
class Exception;
class Runtime;
}  // namespace platform

namespace quorvex::runner {

struct DataFolders;

// The text on one line: its line breaks as spaces.
std::string OneLine(std::string text);

// A failure and its causes, outermost first, on one line.
std::string Describe(const platform::Exception& failure);

// The run's summary: what the start-up found and where it ended.
struct Summary {
    // Once the report is out: the teardown's states are not told after it.
    bool reported = false;
    int appStates = 0;
    int gameStates = 0;
    std::string lastAppState = "none";
    std::string lastGameState = "none";

    // An error state ends the run at once: headless, nobody closes its dialog.
    bool InError() const { return lastAppState == "Error"; }
};

// What the outside services took in: the embedded ingestion sink's records per endpoint (the
// integration request once per device) and the attribution kit's events by name, in the order
// they first came. A day of play adds up its starts. Names past the kit's limit of names are
// counted together.
struct ServiceTally {
    platform::IngestionSink::Counts sink;
    bool hasSink = false;
    platform::NameCounts events{platform::StandInAttribution::MaxEventNames};

    // Sends already on the wire finish first (at most two seconds), so that the count depends on
    // the frames played alone and not on how fast the machine's loopback answered.
    void Add(const platform::IngestionSink* ingestion, const platform::StandInAttribution& kit);

    // `span` tells what the counts cover when it is not the whole plan.
    void Print(const std::string& span = {}) const;
};

// Only the lines the summary reads, and a bounded number of them: a run of many days would keep
// every line of its game otherwise.
bool ReadBySummary(quorvex::LogLevel level, std::string_view message);
constexpr size_t MaxSummaryLines = 100000;

// The live-ops synchronisations of the run, one line per campaign and outcome, in their order.
void PrintLiveOps(const quorvex::GameLoggerCapture& log);

// The levels the game was asked for, in their order, as its state stack logs them.
void NoteLevels(const quorvex::GameLoggerCapture& log, int32_t seed, std::vector<quorvex::runner::PlayedLevel>& levels);

// The failure that put the app in its error state, on standard error.
void ReportError();

// The measured speed of the frames played, on standard error.
void PrintSpeed(int64_t frames, double wallSeconds, int frameRate);

// A single start's report (without a day of play) and its exit status.
int Report(Summary& summary, platform::Runtime& runtime, bool returningPlayer, int firstFrame, double wallSeconds,
           const ServiceTally& services);

// Where the run plays and what it found there.
void PrintFolders(const DataFolders& data, bool scratch);

// What a returning start finds in the data folder, read as the game reads it: the profile's
// figures and a level left running.
std::string DescribeFolder(DataFolders& data);

}  // namespace quorvex::runner

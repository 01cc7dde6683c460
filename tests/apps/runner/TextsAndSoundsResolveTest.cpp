// A seeded day as a player meets it: every text the screens ask for has a row (no "Undefined
// string" reaches analytics) and every sound the game plays has a clip (the audio system names a
// silent one as a warning).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/log/Log.h"

#include "support/InProcessRunner.h"

namespace quorvex::tests::TextsAndSoundsResolveTest {

namespace {

constexpr const char* MissingClip = "[AudioSystem] Could not play effect because clip was not found - ";

class TextsAndSoundsResolve : public support::InProcessRunner {
protected:
    // Plays with the arguments, standard output kept; the sounds without a clip it met.
    std::set<std::string> Play(std::vector<std::string> arguments) {
        std::set<std::string> silent;
        const int sink = platform::Log::AddSink([&silent](const std::string& line, const std::string&, platform::LogType type) {
            if (type == platform::LogType::Warning && line.starts_with(MissingClip)) silent.insert(line.substr(std::string(MissingClip).size()));
        });
        _output = RunPrinting(std::move(arguments), "run");
        platform::Log::RemoveSink(sink);
        return silent;
    }

    // The keys of the "Undefined string" events the analytics sink received.
    std::vector<std::string> UndefinedStrings(const std::filesystem::path& data) const {
        std::vector<std::string> keys;
        std::ifstream in(data / "analytics/ingestion.jsonl");
        for (std::string line; std::getline(in, line);) {
            if (line.find("\"event\":\"Undefined string\"") == std::string::npos) continue;
            const std::string lead = "\"string_key\":\"";
            const size_t at = line.find(lead);
            keys.push_back(at == std::string::npos ? line : line.substr(at + lead.size(), line.find('"', at + lead.size()) - at - lead.size()));
        }
        return keys;
    }

    std::string _output;
};

// The tutorial level, the hub tutorial and the first chapters: the power-up cards, the level-end
// bonuses, the rewards' flights, map chests and the energy notification on the way.
TEST_F(TextsAndSoundsResolve, ASeededDayMeetsNoUndefinedTextAndNoSilentSound) {
    const auto data = _scratch / "quorvex-texts";
    const std::set<std::string> silent = Play({"--seed", "1", "--data", data.string(), "--frames", "20000"});
    ASSERT_NE(_output.find("level: chapter 1-1"), std::string::npos) << _output;
    EXPECT_NE(_output.find("level: chapter 1-2"), std::string::npos) << _output;
    EXPECT_TRUE(std::filesystem::is_regular_file(data / "analytics/ingestion.jsonl"));
    EXPECT_EQ(UndefinedStrings(data), std::vector<std::string>{});
    EXPECT_EQ(silent, std::set<std::string>{});
}

}  // namespace

}  // namespace quorvex::tests::TextsAndSoundsResolveTest

// The runner played twice in one process, as bench_DayBench plays its repetitions: whatever the
// first run leaves in the process (a layer already up, a table already drawn) must not change what
// the second one plays.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "support/InProcessRunner.h"

namespace quorvex::tests::RunsInOneProcessTest {

namespace {

// The lines one seed prints alike on every run: the folders' names differ between the two runs.
std::string PlayedLines(const std::string& output) {
    std::istringstream in(output);
    std::string kept;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("data: ", 0) == 0 || line.rfind("cache: ", 0) == 0) continue;
        kept += line + "\n";
    }
    return kept;
}

class RunsInOneProcess : public support::InProcessRunner {};

// The start-up's frames: a second boot whose online layer was still up from the first ended its
// start-up a frame sooner, and every level timer of its day ran a frame ahead.
TEST_F(RunsInOneProcess, ASecondBootTakesTheFramesOfTheFirst) {
    const auto boot = [&](const std::string& name) {
        return PlayedLines(RunPrinting({"--no-autoplay", "--frames", "30", "--data", (_scratch / name).string()}, name));
    };
    const std::string first = boot("first");
    ASSERT_NE(first.find("frames: "), std::string::npos) << first;
    EXPECT_EQ(boot("second"), first);
}

// A seeded autoplay cut short, run twice: the same levels, hub actions and figures.
TEST_F(RunsInOneProcess, OneSeedPlaysTheSameStartsTwice) {
    const auto play = [&](const std::string& name) {
        return PlayedLines(RunPrinting({"--seed", "1", "--frames", "3000"}, name));
    };
    const std::string first = play("first");
    ASSERT_NE(first.find("level: chapter 1-1"), std::string::npos) << first;
    EXPECT_EQ(play("second"), first);
}

}  // namespace

}  // namespace quorvex::tests::RunsInOneProcessTest

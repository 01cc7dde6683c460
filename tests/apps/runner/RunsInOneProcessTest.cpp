// The runner played twice in one process, as bench_DayBench plays its repetitions: whatever the
// first run leaves in the process (a layer already up, a table already drawn) must not change what
// the second one plays.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "Runner.h"
#include "support/TempFolder.h"

namespace quorvex::tests::RunsInOneProcessTest {

namespace {

// Standard output of one run of the runner with these arguments.
std::string RunPrinting(std::vector<std::string> arguments, const TempFolder& scratch, const std::string& name) {
    const auto file = scratch / (name + ".out");
    std::fflush(stdout);
    const int saved = dup(STDOUT_FILENO);
    const int out = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    EXPECT_GE(out, 0);
    dup2(out, STDOUT_FILENO);
    close(out);
    arguments.insert(arguments.begin(), "quorvex");
    std::vector<char*> argv;
    for (auto& argument : arguments) argv.push_back(argument.data());
    const int status = quorvex::runner::Main(static_cast<int>(argv.size()), argv.data());
    std::fflush(stdout);
    dup2(saved, STDOUT_FILENO);
    close(saved);
    EXPECT_EQ(status, 0) << name;
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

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

class RunsInOneProcess : public testing::Test {
protected:
    void SetUp() override {
        // The runner's caches of a named data folder go under the cache folder: keep them here.
        const char* cache = std::getenv("XDG_CACHE_HOME");
        if (cache) _cache = cache;
        setenv("XDG_CACHE_HOME", (_scratch / "cache").c_str(), 1);
    }
    void TearDown() override {
        if (_cache) setenv("XDG_CACHE_HOME", _cache->c_str(), 1);
        else unsetenv("XDG_CACHE_HOME");
    }

    TempFolder _scratch;
    std::optional<std::string> _cache;
};

// The start-up's frames: a second boot whose online layer was still up from the first ended its
// start-up a frame sooner, and every level timer of its day ran a frame ahead.
TEST_F(RunsInOneProcess, ASecondBootTakesTheFramesOfTheFirst) {
    const auto boot = [&](const std::string& name) {
        return PlayedLines(RunPrinting({"--no-autoplay", "--frames", "30", "--data", (_scratch / name).string()}, _scratch, name));
    };
    const std::string first = boot("first");
    ASSERT_NE(first.find("frames: "), std::string::npos) << first;
    EXPECT_EQ(boot("second"), first);
}

// A seeded autoplay cut short, run twice: the same levels, hub actions and figures.
TEST_F(RunsInOneProcess, OneSeedPlaysTheSameStartsTwice) {
    const auto play = [&](const std::string& name) {
        return PlayedLines(RunPrinting({"--seed", "1", "--frames", "3000"}, _scratch, name));
    };
    const std::string first = play("first");
    ASSERT_NE(first.find("level: chapter 1-1"), std::string::npos) << first;
    EXPECT_EQ(play("second"), first);
}

}  // namespace

}  // namespace quorvex::tests::RunsInOneProcessTest

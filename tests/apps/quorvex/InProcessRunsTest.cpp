// The runner's runs in one process, as the day bench and the runner's own restarts make them:
// whatever one run leaves behind (statics, generators, caches) must not change the next.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/io/File.h"

#include "Runner.h"
#include "support/TempFolder.h"

namespace {

struct Played {
    int status = 0;
    std::string output;
};

// A headless run of the runner's command line, its standard output kept in a file.
Played Play(const std::vector<std::string>& arguments) {
    TempFolder folder;
    const auto outputPath = folder / "run.out";
    std::fflush(stdout);
    const int saved = ::dup(STDOUT_FILENO);
    const int file = ::open(outputPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    ::dup2(file, STDOUT_FILENO);
    ::close(file);
    std::vector<std::string> owned = arguments;
    owned.insert(owned.begin(), "quorvex");
    std::vector<char*> argv;
    for (auto& argument : owned) argv.push_back(argument.data());
    Played played;
    played.status = quorvex::runner::Main(static_cast<int>(argv.size()), argv.data());
    std::fflush(stdout);
    ::dup2(saved, STDOUT_FILENO);
    ::close(saved);
    played.output = platform::File::ReadAllText(outputPath);
    return played;
}

}  // namespace

TEST(InProcessRuns, OneSeedPlaysTheSameSecondRun) {
    const std::vector<std::string> arguments = {"--days", "1", "--frames", "20000", "--seed", "7"};
    const Played first = Play(arguments);
    const Played second = Play(arguments);
    ASSERT_EQ(first.status, 0) << first.output;
    EXPECT_EQ(second.status, 0);
    EXPECT_NE(first.output.find("start 1:"), std::string::npos) << first.output;
    EXPECT_EQ(first.output, second.output);
}

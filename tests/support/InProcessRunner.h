#pragma once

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

namespace support {

// The runner played in this process, as a bench plays its repetitions: its caches go under a
// scratch folder, which the fixture removes with the process's cache setting put back.
class InProcessRunner : public testing::Test {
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

    // Standard output of one run with these arguments, kept in the scratch folder as NAME.out; a
    // status other than 0 fails the test.
    std::string RunPrinting(std::vector<std::string> arguments, const std::string& name) {
        const auto file = _scratch / (name + ".out");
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

    TempFolder _scratch;
    std::optional<std::string> _cache;
};

}  // namespace support

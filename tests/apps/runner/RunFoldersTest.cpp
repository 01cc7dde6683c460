#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "RunFolders.h"
#include "RunOptions.h"
#include "support/OtherProcessLock.h"
#include "support/TempFolder.h"

namespace quorvex::tests::RunFoldersTest {

namespace fs = std::filesystem;

namespace {

// The names in a folder, sorted; none for a folder that is not there.
std::vector<std::string> Listing(const fs::path& folder) {
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

void WriteFile(const fs::path& file) { std::ofstream(file, std::ios::binary) << "x"; }

// The temporary and cache folders of the process point into a scratch folder of the test, with
// the process's own settings put back after it; a content folder that Prepare takes for one.
class RunFolders : public testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"TMPDIR", "XDG_CACHE_HOME"})
            if (const char* value = std::getenv(name))
                _saved.emplace_back(name, value);
            else
                _saved.emplace_back(name, std::nullopt);
        fs::create_directories(_tmp);
        fs::create_directories(_content / "Resources");
        setenv("TMPDIR", _tmp.c_str(), 1);
        setenv("XDG_CACHE_HOME", _cacheHome.c_str(), 1);
        _options.contentFolder = _content;
    }
    void TearDown() override {
        for (const auto& [name, value] : _saved)
            if (value)
                setenv(name.c_str(), value->c_str(), 1);
            else
                unsetenv(name.c_str());
    }

    // PrepareDataFolders and the runner's own lines on standard error (the engine log's plain
    // lines, which the runner does not echo, left out).
    bool Prepare(std::optional<runner::ScratchFolder>& scratch, runner::DataFolders& data, std::string& err) {
        testing::internal::CaptureStderr();
        const bool prepared = runner::PrepareDataFolders(_options, scratch, data);
        std::istringstream lines(testing::internal::GetCapturedStderr());
        err.clear();
        for (std::string line; std::getline(lines, line);)
            if (line.rfind("quorvex: ", 0) == 0) err += line + "\n";
        return prepared;
    }

    TempFolder _scratch;
    const fs::path _tmp = _scratch / "tmp";
    const fs::path _cacheHome = _scratch / "cache";
    const fs::path _content = _scratch / "content";
    runner::Options _options;
    std::vector<std::pair<std::string, std::optional<std::string>>> _saved;
};

}  // namespace

// The autoplay's throwaway profile: a fresh folder under the temporary folder and a cache of the
// same name, both made for the run and both gone with it.
TEST_F(RunFolders, AThrowawayProfileAndItsCacheAreMadeAndRemovedWithTheRun) {
    fs::path data;
    fs::path cache;
    {
        std::optional<runner::ScratchFolder> scratch;
        scratch.emplace();
        ASSERT_FALSE(scratch->path().empty());
        EXPECT_EQ(scratch->path().parent_path(), _tmp);
        _options.dataFolder = scratch->path();
        runner::DataFolders folders;
        std::string err;
        ASSERT_TRUE(Prepare(scratch, folders, err)) << err;
        EXPECT_EQ(err, "");
        data = folders.folders.persistentData;
        cache = folders.folders.temporaryCache;
        EXPECT_EQ(data, scratch->path());
        EXPECT_EQ(cache, _cacheHome / data.filename());
        EXPECT_TRUE(fs::is_directory(data));
        EXPECT_TRUE(fs::is_directory(cache));
        EXPECT_FALSE(folders.returningPlayer);
        ASSERT_TRUE(folders.profileStore.has_value());
        // What the run leaves in them goes with them.
        WriteFile(cache / "_halvo.datax");
    }
    EXPECT_FALSE(fs::exists(data));
    EXPECT_FALSE(fs::exists(cache));
    EXPECT_EQ(Listing(_tmp), std::vector<std::string>{});
    EXPECT_EQ(Listing(_cacheHome), std::vector<std::string>{});
}

// A named data folder is made when missing and stays, with a cache of its own that a second run
// on it finds again; the run ends without removing either.
TEST_F(RunFolders, ANamedDataFolderIsMadeAndKeptWithACacheItFindsAgain) {
    _options.dataFolder = _scratch / "a" / "demo";
    std::optional<runner::ScratchFolder> none;
    fs::path cache;
    {
        runner::DataFolders folders;
        std::string err;
        ASSERT_TRUE(Prepare(none, folders, err)) << err;
        EXPECT_EQ(folders.folders.persistentData, *_options.dataFolder);
        cache = folders.folders.temporaryCache;
        EXPECT_EQ(cache.parent_path(), _cacheHome);
        EXPECT_EQ(cache.filename().string().rfind("demo-", 0), 0u) << cache;
        EXPECT_FALSE(folders.returningPlayer);
    }
    EXPECT_TRUE(fs::is_directory(*_options.dataFolder));
    EXPECT_TRUE(fs::is_directory(cache));
    runner::DataFolders again;
    std::string err;
    ASSERT_TRUE(Prepare(none, again, err)) << err;
    EXPECT_EQ(again.folders.temporaryCache, cache);
    EXPECT_EQ(Listing(_tmp), std::vector<std::string>{}) << "a named folder leaves nothing in the temporary folder";
}

// A data folder another process holds stops the run with the reason, before anything is
// written there or its cache is made.
TEST_F(RunFolders, ADataFolderInUseElsewhereIsRefusedBeforeAnythingIsWritten) {
    const fs::path data = _scratch / "held";
    fs::create_directories(data);
    _scratch.Write("held/_player.psv", "not a profile");
    _options.dataFolder = data;
    const OtherProcessLock holder(data);
    runner::DataFolders folders;
    std::optional<runner::ScratchFolder> none;
    std::string err;
    EXPECT_FALSE(Prepare(none, folders, err));
    EXPECT_EQ(err, "quorvex: The profile folder " + data.string() + " is in use by another process.\n");
    EXPECT_EQ(Listing(data), std::vector<std::string>{"_player.psv"});
    EXPECT_EQ(Listing(_cacheHome), std::vector<std::string>{}) << "no cache is made for a refused folder";
}

// Folders that cannot be had: no content, or a data folder that is a file. One line says why and
// no data folder is made.
TEST_F(RunFolders, FoldersThatCannotBeHadAreToldInOneLine) {
    struct Case {
        const char* name;
        fs::path content;
        fs::path data;
        std::string line;
    };
    _scratch.Write("a-file", "x");
    const std::vector<Case> cases = {
        {"no content", _scratch / "nothing", _scratch / "new",
         "quorvex: No game content in " + (_scratch / "nothing").string() + " (expected its Resources folder)\n"},
        {"a file", _content, _scratch / "a-file" / "data", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        _options.contentFolder = c.content;
        _options.dataFolder = c.data;
        runner::DataFolders folders;
        std::optional<runner::ScratchFolder> none;
        std::string err;
        EXPECT_FALSE(Prepare(none, folders, err));
        if (!c.line.empty())
            EXPECT_EQ(err, c.line);
        else
            EXPECT_EQ(err.rfind("quorvex: Cannot create the data folder " + c.data.string() + ": ", 0), 0u) << err;
        EXPECT_EQ(err.find('\n'), err.size() - 1) << "one line";
        EXPECT_FALSE(fs::exists(c.data));
    }
}

}  // namespace quorvex::tests::RunFoldersTest

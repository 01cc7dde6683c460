#include "App/Boot/AppFolders.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <map>
#include <string>

#include "platform/Exceptions.h"
#include "support/TempFolder.h"

using namespace quorvex;
namespace quorvex::tests::AppFoldersTest {

namespace fs = std::filesystem;

namespace {

AppFolderResolver With(std::map<std::string, std::string> variables) {
    return AppFolderResolver([variables](const std::string& name) {
        auto found = variables.find(name);
        return found == variables.end() ? std::string() : found->second;
    });
}

std::string FailureOf(const AppFolders& folders) {
    try {
        AppFolderResolver::Prepare(folders);
    } catch (const platform::IOException& e) {
        return e.Message();
    }
    return "no failure";
}

}  // namespace

TEST(AppFolders, TheDataFolderFollowsTheBaseDirectoriesAndItsCacheLiesBesideIt) {
    struct Case {
        std::map<std::string, std::string> environment;
        std::string data;
        std::string cacheOfDefault;
    };
    const Case cases[] = {
        {{{"HOME", "/home/ann"}}, "/home/ann/.local/share/quorvex", "/home/ann/.cache/quorvex"},
        {{{"HOME", "/home/ann"}, {"XDG_DATA_HOME", "/d"}, {"XDG_CACHE_HOME", "/c"}}, "/d/quorvex", "/c/quorvex"},
        // Relative base directories are ignored.
        {{{"HOME", "/home/ann"}, {"XDG_DATA_HOME", "rel"}, {"XDG_CACHE_HOME", "rel"}}, "/home/ann/.local/share/quorvex",
         "/home/ann/.cache/quorvex"},
    };
    for (const auto& c : cases) {
        auto resolver = With(c.environment);
        EXPECT_EQ(resolver.DefaultPersistentData(), fs::path(c.data));
        EXPECT_EQ(resolver.TemporaryCacheFor(resolver.DefaultPersistentData()), fs::path(c.cacheOfDefault));
    }
    auto resolver = With({{"HOME", "/home/ann"}});
    EXPECT_THROW(With({}).DefaultPersistentData(), platform::IOException);
    // Without a data home no folder is the default one; the cache home still serves.
    EXPECT_EQ(With({{"XDG_CACHE_HOME", "/c"}}).TemporaryCacheFor("/tmp/run-a").parent_path(), fs::path("/c"));
}

TEST(AppFolders, ACacheIsKeyedByItsDataFolderFullPath) {
    auto resolver = With({{"HOME", "/home/ann"}});
    // The key is the path's own: the same on every machine and run, so a returning folder finds its caches.
    const fs::path runA = resolver.TemporaryCacheFor("/tmp/run-a");
    EXPECT_EQ(runA, fs::path("/home/ann/.cache/run-a-3771cfbdcc975567"));
    // Spellings of one folder share its cache.
    for (const char* same : {"/tmp/run-a/", "/tmp/./run-a", "/tmp/x/../run-a"}) EXPECT_EQ(resolver.TemporaryCacheFor(same), runA) << same;
    // A folder of the same name elsewhere has a cache of its own.
    const fs::path other = resolver.TemporaryCacheFor("/srv/other/run-a");
    EXPECT_NE(other, runA);
    EXPECT_EQ(other.filename().string().rfind("run-a-", 0), 0u);
    // A relative folder is taken from the working folder.
    EXPECT_EQ(resolver.TemporaryCacheFor("run-a"), resolver.TemporaryCacheFor(fs::current_path() / "run-a"));
    // A data folder named like the default one, elsewhere, is not the default one.
    EXPECT_NE(resolver.TemporaryCacheFor("/tmp/quorvex"), fs::path("/home/ann/.cache/quorvex"));
}

TEST(AppFolders, PrepareCreatesMissingFoldersAndNamesOneThatCannotBeWritten) {
    TempFolder root;
    root.Write("content/Resources/x.json", "{}");
    AppFolders folders{root / "a/data", root / "b/cache", root / "content"};
    EXPECT_EQ(FailureOf(folders), "no failure");
    EXPECT_TRUE(fs::is_directory(folders.persistentData));
    EXPECT_TRUE(fs::is_directory(folders.temporaryCache));
    EXPECT_TRUE(fs::is_empty(folders.persistentData));

    if (::geteuid() != 0) {
        ::chmod(folders.temporaryCache.c_str(), 0500);
        EXPECT_EQ(FailureOf(folders), "Cannot write to the cache folder " + folders.temporaryCache.string());
        ::chmod(folders.temporaryCache.c_str(), 0700);
    }
    root.Write("file", "x");
    folders.persistentData = root / "file" / "data";
    EXPECT_EQ(FailureOf(folders).rfind("Cannot create the data folder " + folders.persistentData.string(), 0), 0u);

    folders = {root / "new/data", root / "new/cache", root / "nothing"};
    EXPECT_EQ(FailureOf(folders), "No game content in " + (root / "nothing").string() + " (expected its Resources folder)");
    EXPECT_FALSE(fs::exists(root / "new"));
}

TEST(AppFolders, ContentIsFoundAtOrAboveTheStartFolder) {
    TempFolder root;
    root.Write("content/Resources/x.json", "{}");
    fs::create_directories(root / "build/dev");
    EXPECT_EQ(AppFolderResolver::FindContentAbove(root / "build/dev"), root.Path() / "content");
    EXPECT_EQ(AppFolderResolver::FindContentAbove(root.Path()), root.Path() / "content");
    TempFolder empty;
    EXPECT_EQ(AppFolderResolver::FindContentAbove(empty.Path()), std::nullopt);
}

}  // namespace quorvex::tests::AppFoldersTest

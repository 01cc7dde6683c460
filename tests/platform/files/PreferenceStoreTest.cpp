#include "platform/files/PreferenceStore.h"

#include <gtest/gtest.h>

#include "platform/io/File.h"
#include "platform/log/LogCapture.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"
#include "support/TempFolder.h"

using namespace platform;

namespace {

RuntimeOptions InFolder(const TempFolder& folder) {
    RuntimeOptions options;
    options.persistentDataFolder = folder.Path();
    return options;
}

// Sets a key in the quit callback, after the store's own quit flush may have run.
struct LastWords : Component {
    void OnAppQuit() override { PreferenceStore::Current().SetString("last", "words"); }
};

}  // namespace

TEST(PreferenceStore, ValuesSurviveANewRuntimeOnlyOnceFlushed) {
    struct Case {
        const char* flush;
        bool survives;
    };
    const Case cases[] = {{"save", true}, {"pause", true}, {"quit", true}, {"none", false}};
    for (const auto& c : cases) {
        TempFolder folder;
        {
            Runtime runtime(InFolder(folder));
            auto& store = PreferenceStore::Current();
            store.SetString("PlayerId", "abc");
            store.SetInt("count", 7);
            std::string flush = c.flush;
            if (flush == "save") store.Save();
            if (flush == "pause") runtime.EnterBackground();
            if (flush == "quit") runtime.Quit();
            // "none" ends like a crash: the runtime goes without a flush.
        }
        Runtime runtime(InFolder(folder));
        auto& store = PreferenceStore::Current();
        EXPECT_EQ(store.HasKey("PlayerId"), c.survives) << c.flush;
        EXPECT_EQ(store.GetString("PlayerId"), c.survives ? "abc" : "") << c.flush;
        EXPECT_EQ(store.GetInt("count"), c.survives ? 7 : 0) << c.flush;
    }
}

TEST(PreferenceStore, WritesMadeWhileQuittingAreKept) {
    TempFolder folder;
    {
        Runtime runtime(InFolder(folder));
        PreferenceStore::Current().SetString("first", "1");
        GameObject::Create("Proxy")->AddComponent<LastWords>();
        runtime.Quit();
    }
    Runtime runtime(InFolder(folder));
    EXPECT_EQ(PreferenceStore::Current().GetString("last"), "words");
}

TEST(PreferenceStore, KeysKeepTheirKindAndAnEmptyTextIsAValue) {
    TempFolder folder;
    Runtime runtime(InFolder(folder));
    auto& store = PreferenceStore::Current();
    store.SetString("empty", "");
    store.SetInt("number", -3);
    EXPECT_TRUE(store.HasKey("empty"));
    EXPECT_EQ(store.GetString("empty", "fallback"), "");
    EXPECT_EQ(store.GetString("number", "fallback"), "fallback");
    EXPECT_EQ(store.GetInt("empty", 9), 9);
    EXPECT_EQ(store.GetInt("number"), -3);
    store.DeleteKey("empty");
    EXPECT_FALSE(store.HasKey("empty"));
    store.DeleteAll();
    EXPECT_FALSE(store.HasKey("number"));
}

TEST(PreferenceStore, AnUnreadableFileIsSetAsideNotOverwritten) {
    TempFolder folder;
    File::WriteAllText(folder / PreferenceStore::fileName, "{\"PlayerId\": ");
    LogCapture capture;
    Runtime runtime(InFolder(folder));
    auto& store = PreferenceStore::Current();
    EXPECT_FALSE(store.HasKey("PlayerId"));
    EXPECT_EQ(capture.Count(LogType::Error), 1u);
    EXPECT_EQ(File::ReadAllText(folder / (std::string(PreferenceStore::fileName) + ".unreadable")), "{\"PlayerId\": ");
    store.SetString("PlayerId", "new");
    store.Save();
    EXPECT_EQ(File::ReadAllText(folder / PreferenceStore::fileName), "{\"PlayerId\":\"new\"}");
}

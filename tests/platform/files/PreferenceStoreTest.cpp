/*
 * Takes the preference store through saving, restarting, damaged files and failed writes, each
 * time in a temporary folder that serves as the persistent data folder. Several tests end one
 * Runtime and open another on the same folder, so that what the second store returns must have
 * been read from disk. Saves go through the shared FileWriter, so a test waits for the path before
 * it reads a file it has just saved. LogCapture collects the warnings and errors that damaged
 * files and failed writes leave behind.
 */
#include "platform/files/PreferenceStore.h"

#include <gtest/gtest.h>

#include <optional>

#include "platform/io/File.h"
#include "platform/io/FileWriter.h"
#include "platform/io/StoredFile.h"
#include "platform/log/LogCapture.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"
#include "support/FileSizeLimit.h"
#include "support/OddEntries.h"
#include "support/TempFolder.h"

using namespace platform;

namespace quorvex::tests::PreferenceStoreTest {

namespace {

// Callers declare the TempFolder before the Runtime, so the folder is destroyed after the runtime
// that uses it.
RuntimeOptions InFolder(const TempFolder& folder) {
    RuntimeOptions options;
    options.persistentDataFolder = folder.Path();
    return options;
}

// Gives the path of the store's own file, or with a suffix such as ".tmp" or ".unreadable.2" that
// of a file beside it.
std::filesystem::path In(const TempFolder& folder, const std::string& suffix = "") {
    return folder / (std::string(PreferenceStore::fileName) + suffix);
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
            // The inner block destroys this runtime before the next one opens the same folder, so
            // no value can pass between them in memory.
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
        // For a missing key, GetString gives an empty text and GetInt gives 0 when the caller
        // names no fallback.
        EXPECT_EQ(store.GetString("PlayerId"), c.survives ? "abc" : "") << c.flush;
        EXPECT_EQ(store.GetInt("count"), c.survives ? 7 : 0) << c.flush;
    }
}

TEST(PreferenceStore, WritesMadeWhileQuittingAreKept) {
    TempFolder folder;
    {
        Runtime runtime(InFolder(folder));
        PreferenceStore::Current().SetString("first", "1");
        // The component is added after the store is already in use, so its quit callback may come
        // after the store's flush; the key it sets must still reach the disk.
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
    // Reading a key as the other kind converts nothing: "number" holds -3, yet GetString returns
    // the fallback, and GetInt on "empty" returns 9.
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
    // The JSON stops after the colon, so it cannot be parsed; the same bytes must turn up in the
    // copy set aside.
    File::WriteAllText(folder / PreferenceStore::fileName, "{\"PlayerId\": ");
    LogCapture capture;
    Runtime runtime(InFolder(folder));
    auto& store = PreferenceStore::Current();
    EXPECT_FALSE(store.HasKey("PlayerId"));
    EXPECT_EQ(capture.Count(LogType::Error), 1u);
    EXPECT_EQ(File::ReadAllText(folder / (std::string(PreferenceStore::fileName) + ".unreadable")), "{\"PlayerId\": ");
    store.SetString("PlayerId", "new");
    store.Save();
    // Without this wait the read below could come before the writer has put the new file in place.
    FileWriter::Shared().Wait(In(folder));
    EXPECT_EQ(File::ReadAllText(folder / PreferenceStore::fileName), "{\"PlayerId\":\"new\"}");
}

TEST(PreferenceStore, TextThatIsNotUtf8IsRefusedAndTheOtherSettingsAreWritten) {
    const char* const refused[] = {
        "\x80",              // a continuation byte alone
        "ab\xC3",            // a sequence cut short
        "\xC0\xAF",          // an overlong form
        "\xED\xA0\x80",      // a surrogate
        "\xF4\x90\x80\x80",  // above U+10FFFF
        "\xFF",
    };
    TempFolder folder;
    LogCapture capture;
    {
        Runtime runtime(InFolder(folder));
        auto& store = PreferenceStore::Current();
        store.SetString("name", "Grüße \xF0\x9F\x8E\xAE");
        for (const char* value : refused) {
            try {
                store.SetString("bad", value);
                ADD_FAILURE() << "stored " << testing::PrintToString(value);
            } catch (const ArgumentException& e) {
                EXPECT_EQ(e.Message(), "The value of the preference \"bad\" is not valid UTF-8 text. (Parameter 'value')");
            }
            // A refused value leaves no key behind, neither an empty text nor a partial one.
            EXPECT_FALSE(store.HasKey("bad"));
        }
        EXPECT_THROW(store.SetString("\xFF", "x"), ArgumentException);
        EXPECT_THROW(store.SetInt("\xC3", 1), ArgumentException);
        store.SetInt("count", 4);
        runtime.Quit();
    }
    // The refusals reach the caller as exceptions alone, and since no bad text got into the store,
    // the flush at quit has nothing to warn about.
    EXPECT_EQ(capture.Count(LogType::Warning) + capture.Count(LogType::Error), 0u);
    Runtime runtime(InFolder(folder));
    auto& store = PreferenceStore::Current();
    EXPECT_EQ(store.GetString("name"), "Grüße \xF0\x9F\x8E\xAE");
    EXPECT_EQ(store.GetInt("count"), 4);
    EXPECT_FALSE(store.HasKey("bad"));
}

TEST(PreferenceStore, AWrongTypedValueIsDroppedAndTheRestKept) {
    TempFolder folder;
    // Of the seven values, "x", 3 and "y" are text or whole numbers and stay. The real 1.5, the
    // flag, the list and the null are dropped, and a single warning names all four in file order.
    const std::string text = R"({"name":"x","real":1.5,"count":3,"flag":true,"list":[1],"none":null,"last":"y"})";
    File::WriteAllText(In(folder), text);
    LogCapture capture;
    Runtime runtime(InFolder(folder));
    auto& store = PreferenceStore::Current();
    EXPECT_EQ(store.GetString("name"), "x");
    EXPECT_EQ(store.GetInt("count"), 3);
    EXPECT_EQ(store.GetString("last"), "y");
    for (const char* key : {"real", "flag", "list", "none"}) EXPECT_FALSE(store.HasKey(key)) << key;
    ASSERT_EQ(capture.Conditions(LogType::Warning),
              std::vector<std::string>{In(folder).string() +
                                       ": dropped the values that are neither text nor a whole number: "
                                       "\"real\", \"flag\", \"list\", \"none\""});
    EXPECT_EQ(capture.Count(LogType::Error), 0u);
    EXPECT_FALSE(File::EntryExists(In(folder, ".unreadable")));
    EXPECT_EQ(File::ReadAllText(In(folder)), text) << "rewritten only with the next change";
}

// Each launch meets another unreadable thing in the file's place; every one is kept aside under a
// name of its own, read no further than its kind or size, and the store starts empty.
TEST(PreferenceStore, EveryUnreadableFileIsKeptAsideUnderANewName) {
    // Each case sets either text or entry, never both, and kept is the suffix under which that
    // thing is expected to be set aside.
    struct Case {
        const char* kept;
        std::optional<std::string> text;
        std::optional<OddEntry> entry;
    };
    const Case cases[] = {
        {".unreadable", "{\"PlayerId\": ", {}},
        {".unreadable.2", "[\"not\", \"an object\"]", {}},
        {".unreadable.3", "{\"PlayerId\": \"\xFF\"}", {}},
        {".unreadable.4", {}, OddEntry::Folder},
        {".unreadable.5", {}, OddEntry::Pipe},
        {".unreadable.6", {}, OddEntry::LinkToZero},
        {".unreadable.7", {}, OddEntry::SparseHugeFile},
    };
    TempFolder folder;
    LogCapture capture;
    for (const auto& c : cases) {
        if (c.text) File::WriteAllText(In(folder), *c.text);
        if (c.entry) Make(*c.entry, In(folder));
        // This runtime ends with the loop pass, and its store has moved the bad entry away, so the
        // next case finds the place free.
        Runtime runtime(InFolder(folder));
        EXPECT_FALSE(PreferenceStore::Current().HasKey("PlayerId")) << c.kept;
        EXPECT_FALSE(File::EntryExists(In(folder))) << c.kept;
    }
    EXPECT_EQ(capture.Count(LogType::Error), std::size(cases));
    // Only the newest three copies stay (a folder is never deleted, and does not count), and of a
    // huge one only its head.
    for (const char* gone : {".unreadable", ".unreadable.2", ".unreadable.3"}) EXPECT_FALSE(File::EntryExists(In(folder, gone))) << gone;
    // Of the seven copies, those numbered 5 to 7 are the newest three that count. The folder,
    // number 4, stays beside them, and the three text copies before it are gone.
    EXPECT_TRUE(IsStill(OddEntry::Folder, In(folder, ".unreadable.4")));
    EXPECT_TRUE(IsStill(OddEntry::Pipe, In(folder, ".unreadable.5")));
    EXPECT_TRUE(IsStill(OddEntry::LinkToZero, In(folder, ".unreadable.6")));
    EXPECT_EQ(std::filesystem::file_size(In(folder, ".unreadable.7")), StoredFile::keptHeadBytes);

    Runtime runtime(InFolder(folder));
    PreferenceStore::Current().SetString("PlayerId", "new");
    PreferenceStore::Current().Save();
    FileWriter::Shared().Wait(In(folder));
    EXPECT_EQ(File::ReadAllText(In(folder)), "{\"PlayerId\":\"new\"}");
}

// A write stopped part-way (the size limit) or refused (a full device behind the temporary name)
// is logged as a warning by the writer, raised by the next Save, leaves the last written file and
// no partial temporary file, and keeps the values for the next write.
TEST(PreferenceStore, AFailedWriteIsAWarningAndLosesNothing) {
    TempFolder folder;
    LogCapture capture;
    auto& writer = FileWriter::Shared();
    {
        Runtime runtime(InFolder(folder));
        auto& store = PreferenceStore::Current();
        store.SetString("first", "1");
        store.Save();
        // Lets the first write finish, so that the text read next is a complete file to compare
        // with after the failure.
        writer.Wait(In(folder));
        const std::string written = File::ReadAllText(In(folder));
        // 4096 characters cannot fit under the 1024-byte limit set below, so that write is bound
        // to stop part-way.
        store.SetString("long", std::string(4096, 'x'));
        {
            FileSizeLimit limit(1024);
            runtime.SendPause(true);
            // The wait must stay inside the block: once the limit is lifted, a write still pending
            // would succeed.
            writer.Wait(In(folder));
        }
        EXPECT_FALSE(File::EntryExists(In(folder, ".tmp")));
        EXPECT_EQ(File::ReadAllText(In(folder)), written);
        // This Save raises the earlier failure but still gets the values written, as the file
        // holds both keys after the wait.
        EXPECT_THROW(store.Save(), IOException);
        writer.Wait(In(folder));
        EXPECT_EQ(File::ReadAllText(In(folder)), R"({"first":"1","long":")" + std::string(4096, 'x') + "\"}");

        // On Linux, /dev/full can be opened but refuses every write for lack of space, so the
        // writer fails through its temporary name without a disk being filled.
        std::filesystem::create_symlink("/dev/full", In(folder, ".tmp"));
        store.SetString("last", "2");
        runtime.SendPause(true);
        writer.Wait(In(folder));
        // Clears the way for the next write to use an ordinary temporary file; remove does not
        // throw if the link is already gone.
        std::filesystem::remove(In(folder, ".tmp"));
        try {
            store.Save();
            ADD_FAILURE() << "the full device went unreported";
        } catch (const IOException& e) {
            EXPECT_TRUE(e.Message().starts_with("Disk Full")) << e.Message();
        }

        const auto warnings = capture.Conditions(LogType::Warning);
        // One warning for each failed write; the exceptions raised by the two Save calls add none
        // of their own.
        ASSERT_EQ(warnings.size(), 2u);
        const std::string prefix = "Could not save " + In(folder).string() + ": ";
        EXPECT_TRUE(warnings[0].starts_with(prefix + "File too large")) << warnings[0];
        EXPECT_TRUE(warnings[1].starts_with(prefix + "Disk Full")) << warnings[1];
        EXPECT_EQ(capture.Count(LogType::Error), 0u);
        runtime.Quit();
    }
    Runtime runtime(InFolder(folder));
    EXPECT_EQ(PreferenceStore::Current().GetString("first"), "1");
    EXPECT_EQ(PreferenceStore::Current().GetString("long"), std::string(4096, 'x'));
    EXPECT_EQ(PreferenceStore::Current().GetString("last"), "2");
}

// Whatever bytes a damaged file holds, its lines in the log are one line each, with no control
// character to forge another or to drive a terminal.
TEST(PreferenceStore, DamagedBytesReachTheLogEscaped) {
    using namespace std::string_literals;
    // The s suffix keeps the raw null byte in the second text, where a plain literal would end.
    // The first text is well-formed, so its escapes are decoded and its key is named as dropped
    // for holding 1.5. The third is split before 31m because a hex escape would take in the digits
    // 3 and 1 as well.
    const std::string cases[] = {
        "{\"PlayerId\": \"x\", \"\\r\\n[Error] forged\\u0000\\u001b[2J\": 1.5}"s,
        "{\"PlayerId\": \"\xC2\x9B\x00\r\n[Error] forged\x1b[2J"s,
        "{\"PlayerId\": \"x\xff\x9b" "31m\"}"s,
    };
    for (const auto& text : cases) {
        TempFolder folder;
        File::WriteAllText(In(folder), text);
        LogCapture capture;
        Runtime runtime(InFolder(folder));
        PreferenceStore::Current();
        // The damage may be logged as a warning or as an error depending on the case, so both are
        // gathered and at least one line is required.
        std::vector<std::string> lines = capture.Conditions(LogType::Warning);
        for (const auto& line : capture.Conditions(LogType::Error)) lines.push_back(line);
        ASSERT_FALSE(lines.empty()) << text;
        for (const auto& line : lines) {
            // The loop variable is unsigned because bytes above 0x7F are negative where char is
            // signed and would fail the lower bound.
            for (unsigned char c : line) EXPECT_TRUE(c >= 0x20 && c != 0x7F && c != 0x9B && c != 0xFF) << line;
            // C2 9B is the UTF-8 form of U+009B, a control character that some terminals obey like
            // ESC followed by a bracket.
            EXPECT_EQ(line.find("\xC2\x9B"), std::string::npos) << line;
        }
    }
}

}  // namespace quorvex::tests::PreferenceStoreTest

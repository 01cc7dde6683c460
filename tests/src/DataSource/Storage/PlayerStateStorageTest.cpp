#include "DataSource/Storage/PlayerStateStorage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <optional>

#include "DataSource/Serialization/PlayerStateSerializer.h"
#include "DataSource/Serialization/SaveReadException.h"
#include "DataSource/Storage/SaveProfileException.h"
#include "platform/io/File.h"
#include "platform/log/LogCapture.h"
#include "support/FileSizeLimit.h"
#include "support/OddEntries.h"
#include "support/OtherProcessLock.h"
#include "support/TempFolder.h"

using namespace quorvex;
namespace quorvex::tests::PlayerStateStorageTest {

using platform::File;

namespace {

PlayerState Profile(const std::string& userId) {
    PlayerState state;
    state.userId = userId;
    state.coins = 999;
    state.gearData = {{"g", "sword", "rare", "Weapon", "fire", 2, false, 1}};
    return state;
}

std::vector<uint8_t> Image(const std::string& userId) { return PlayerStateSerializer::AsBytes(Profile(userId)); }

// A half-written image: cut inside block 1.
std::vector<uint8_t> Broken(const std::string& userId) {
    auto bytes = Image(userId);
    bytes.resize(bytes.size() / 3);
    return bytes;
}

std::vector<std::string> FileNames(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

TEST(PlayerStateStorage, StoreLeavesOnlyTheCompleteProfile) {
    platform::LogCapture log;
    TempFolder folder;
    PlayerStateStorage storage(folder.Path(), true);
    File::WriteAllBytes(folder / "_player.swp", Broken("old"));

    const auto state = Profile("A");
    storage.Store(state);
    storage.Flush();
    EXPECT_EQ(FileNames(folder.Path()), std::vector<std::string>{"_player.psv"});
    EXPECT_EQ(File::ReadAllBytes(folder / "_player.psv"), PlayerStateSerializer::AsBytes(state));
    ASSERT_TRUE(storage.Has());
    EXPECT_EQ(storage.Fetch(), state);
    EXPECT_TRUE(log.Contains("[PlayerStateStorage] Initialized, persist=True"));
    EXPECT_TRUE(log.Contains("[PlayerStateStorage] HasState = True, path=" + (folder / "_player.psv").string()));
}

TEST(PlayerStateStorage, PersistenceOffNeitherFindsNorWrites) {
    platform::LogCapture log;
    TempFolder folder;
    File::WriteAllBytes(folder / "_player.psv", Image("kept"));
    File::WriteAllBytes(folder / "_player.swp", Image("swap"));
    PlayerStateStorage storage(folder.Path(), false);

    EXPECT_FALSE(storage.Has());
    storage.Store(Profile("new"));
    EXPECT_EQ(File::ReadAllBytes(folder / "_player.psv"), Image("kept"));
    EXPECT_TRUE(log.Contains("[PlayerStateStorage] Initialized, persist=False"));
    EXPECT_TRUE(log.Contains("[PlayerStateStorage] HasState = false, persistence disabled."));

    storage.Clear();
    storage.Flush();
    EXPECT_TRUE(FileNames(folder.Path()).empty());
}

// What Has makes of each combination of profile and swap file: a readable profile wins, a
// readable swap file takes the place of a missing or unreadable profile, and unreadable bytes
// are moved aside rather than lost.
TEST(PlayerStateStorage, HasRecoversFromEveryLeftover) {
    struct Case {
        const char* name;
        std::optional<std::vector<uint8_t>> profile, swap;
        bool has;
        std::string fetched;  // userId of the profile Fetch returns
        std::vector<std::string> files;
    };
    const Case cases[] = {
        {"neither", {}, {}, false, "", {}},
        {"only the swap", {}, Image("B"), true, "B", {"_player.psv"}},
        {"both", Image("A"), Image("B"), true, "A", {"_player.psv", "_player.swp"}},
        {"half-written swap", Image("A"), Broken("B"), true, "A", {"_player.psv", "_player.swp"}},
        {"unreadable profile", Broken("A"), {}, false, "", {"_player.unreadable.psv"}},
        {"unreadable profile, good swap",
         Broken("A"),
         Image("B"),
         true,
         "B",
         {"_player.psv", "_player.unreadable.psv"}},
        {"both unreadable", Broken("A"), Broken("B"), false, "", {"_player.unreadable.psv", "_player.unreadable.swp"}},
        {"only an unreadable swap", {}, Broken("B"), false, "", {"_player.unreadable.swp"}},
        {"empty profile", std::vector<uint8_t>{}, {}, false, "", {"_player.unreadable.psv"}},
        // Within the bound but above the head kept of oversized files: kept whole for recovery.
        {"large unreadable profile",
         std::vector<uint8_t>(PlayerStateStorage::KEPT_HEAD_BYTES * 2, 'x'),
         {},
         false,
         "",
         {"_player.unreadable.psv"}},
    };
    platform::LogCapture log;
    for (const auto& c : cases) {
        TempFolder folder;
        if (c.profile) File::WriteAllBytes(folder / "_player.psv", *c.profile);
        if (c.swap) File::WriteAllBytes(folder / "_player.swp", *c.swap);
        PlayerStateStorage storage(folder.Path(), true);

        EXPECT_EQ(storage.Has(), c.has) << c.name;
        EXPECT_EQ(FileNames(folder.Path()), c.files) << c.name;
        // What was moved aside is told, for the caller to report.
        std::vector<std::string> kept;
        for (const auto& path : storage.keptAside()) kept.push_back(path.filename());
        std::vector<std::string> keptFiles;
        std::copy_if(c.files.begin(), c.files.end(), std::back_inserter(keptFiles),
                     [](const std::string& name) { return name.starts_with("_player.unreadable"); });
        EXPECT_EQ(kept, keptFiles) << c.name;
        if (c.has) {
            EXPECT_EQ(storage.Fetch().userId, c.fetched) << c.name;
        }
        // Moved-aside files keep their bytes.
        if (File::Exists(folder / "_player.unreadable.psv")) {
            EXPECT_EQ(File::ReadAllBytes(folder / "_player.unreadable.psv"), *c.profile) << c.name;
        }
        if (File::Exists(folder / "_player.unreadable.swp")) {
            EXPECT_EQ(File::ReadAllBytes(folder / "_player.unreadable.swp"), *c.swap) << c.name;
        }
    }
}

// Unreadable copies are never overwritten, and only the newest few are kept, so a profile that
// breaks at every launch cannot fill the disk.
TEST(PlayerStateStorage, OnlyTheNewestUnreadableCopiesAreKept) {
    platform::LogCapture log;
    TempFolder folder;
    File::WriteAllBytes(folder / "_player.unreadable.swp", Broken("other kind"));
    PlayerStateStorage storage(folder.Path(), true);
    for (const char* id : {"first", "second", "third"}) {
        File::WriteAllBytes(folder / "_player.psv", Broken(id));
        EXPECT_FALSE(storage.Has());
    }
    EXPECT_EQ(File::ReadAllBytes(folder / "_player.unreadable.psv"), Broken("first"));
    EXPECT_EQ(File::ReadAllBytes(folder / "_player.unreadable.2.psv"), Broken("second"));
    EXPECT_EQ(File::ReadAllBytes(folder / "_player.unreadable.3.psv"), Broken("third"));
    EXPECT_TRUE(log.Contains("[PlayerStateStorage] Kept unreadable save as " + (folder / "_player.unreadable.3.psv").string()));

    for (const char* id : {"fourth", "fifth"}) {
        File::WriteAllBytes(folder / "_player.psv", Broken(id));
        EXPECT_FALSE(storage.Has());
    }
    // The freed names are not taken again: the numbers keep the order the copies came in.
    EXPECT_EQ(FileNames(folder.Path()), (std::vector<std::string>{"_player.unreadable.3.psv", "_player.unreadable.4.psv",
                                                                   "_player.unreadable.5.psv", "_player.unreadable.swp"}));
    EXPECT_EQ(File::ReadAllBytes(folder / "_player.unreadable.5.psv"), Broken("fifth"));
    // A folder is never deleted, nor counted.
    Make(OddEntry::Folder, folder / "_player.psv");
    EXPECT_FALSE(storage.Has());
    File::WriteAllBytes(folder / "_player.psv", Broken("seventh"));
    EXPECT_FALSE(storage.Has());
    EXPECT_EQ(FileNames(folder.Path()),
              (std::vector<std::string>{"_player.unreadable.4.psv", "_player.unreadable.5.psv", "_player.unreadable.6.psv",
                                        "_player.unreadable.7.psv", "_player.unreadable.swp"}));
    EXPECT_TRUE(IsStill(OddEntry::Folder, folder / "_player.unreadable.6.psv"));
}

// Whatever stands in the profile's place is read no further than its kind or size and moved aside
// as it is; a whole swap file then takes its place, and the store saves again.
TEST(PlayerStateStorage, NonFilesInThePlaceOfTheProfileAreKeptAside) {
    platform::LogCapture log;
    const OddEntry entries[] = {OddEntry::Pipe, OddEntry::Folder, OddEntry::LinkToZero, OddEntry::LinkToNothing,
                                OddEntry::SparseHugeFile};
    for (auto entry : entries) {
        for (bool withSwap : {true, false}) {
            const std::string name = std::string(Name(entry)) + (withSwap ? ", good swap" : "");
            TempFolder folder;
            Make(entry, folder / "_player.psv");
            if (withSwap) File::WriteAllBytes(folder / "_player.swp", Image("B"));
            PlayerStateStorage storage(folder.Path(), true);

            EXPECT_EQ(storage.Has(), withSwap) << name;
            if (entry == OddEntry::SparseHugeFile) {
                // Not kept whole: only its head, enough to tell what it was.
                EXPECT_EQ(std::filesystem::file_size(folder / "_player.unreadable.psv"), PlayerStateStorage::KEPT_HEAD_BYTES)
                    << name;
            } else {
                EXPECT_TRUE(IsStill(entry, folder / "_player.unreadable.psv")) << name;
            }
            if (withSwap) {
                EXPECT_EQ(FileNames(folder.Path()), (std::vector<std::string>{"_player.psv", "_player.unreadable.psv"}))
                    << name;
                EXPECT_EQ(storage.Fetch().userId, "B") << name;
            }
            storage.Store(Profile("C"));
            EXPECT_TRUE(storage.Has()) << name;
            EXPECT_EQ(storage.Fetch().userId, "C") << name;
        }
    }
}

TEST(PlayerStateStorage, NonFilesInThePlaceOfTheSwapBesideAWholeProfileAreKeptAside) {
    platform::LogCapture log;
    for (auto entry : {OddEntry::Pipe, OddEntry::Folder, OddEntry::LinkToZero, OddEntry::LinkToNothing}) {
        TempFolder folder;
        File::WriteAllBytes(folder / "_player.psv", Image("A"));
        Make(entry, folder / "_player.swp");
        PlayerStateStorage storage(folder.Path(), true);

        ASSERT_TRUE(storage.Has()) << Name(entry);
        EXPECT_TRUE(IsStill(entry, folder / "_player.unreadable.swp")) << Name(entry);
        storage.Store(Profile("B"));
        storage.Flush();
        EXPECT_EQ(FileNames(folder.Path()), (std::vector<std::string>{"_player.psv", "_player.unreadable.swp"}))
            << Name(entry);
        EXPECT_EQ(PlayerStateStorage(folder.Path(), true).Fetch().userId, "B") << Name(entry);
    }
}

// A folder in the profile's place fails the save's rename, leaving the newest profile whole in the
// swap file; the next launch takes it up and both loads and saves again.
TEST(PlayerStateStorage, AFolderInThePlaceOfTheProfileIsRecoveredAtTheNextLaunch) {
    platform::LogCapture log;
    TempFolder folder;
    PlayerStateStorage(folder.Path(), true).Store(Profile("A"));
    std::filesystem::remove(folder / "_player.psv");
    Make(OddEntry::Folder, folder / "_player.psv");
    {
        PlayerStateStorage blocked(folder.Path(), true);
        blocked.Store(Profile("B"));
        EXPECT_THROW(blocked.Flush(), SaveProfileException);
    }
    EXPECT_EQ(File::ReadAllBytes(folder / "_player.swp"), Image("B"));

    for (const char* next : {"C", "D"}) {
        PlayerStateStorage launch(folder.Path(), true);
        ASSERT_TRUE(launch.Has()) << next;
        launch.Store(Profile(next));
    }
    PlayerStateStorage last(folder.Path(), true);
    ASSERT_TRUE(last.Has());
    EXPECT_EQ(last.Fetch().userId, "D");
    EXPECT_EQ(FileNames(folder.Path()), (std::vector<std::string>{"_player.psv", "_player.unreadable.psv"}));
    EXPECT_TRUE(IsStill(OddEntry::Folder, folder / "_player.unreadable.psv"));
}

TEST(PlayerStateStorage, WriteFailuresBecomeSaveProfileException) {
    TempFolder folder;
    PlayerStateStorage storage(folder.Path(), true);
    storage.Store(Profile("A"));
    storage.Flush();

    // Every write through the swap name lands on a device that is always full.
    std::filesystem::create_symlink("/dev/full", folder / "_player.swp");
    storage.Store(Profile("B"));
    try {
        storage.Flush();
        FAIL() << "no failure";
    } catch (const SaveProfileException& e) {
        EXPECT_EQ(e.Message(), "Disk Full");
        EXPECT_EQ(e.InnerException(), nullptr);
    }
    EXPECT_EQ(File::ReadAllBytes(folder / "_player.psv"), Image("A"));
    std::filesystem::remove(folder / "_player.swp");

    // A write that stops part-way, as on a full disk, leaves no partial swap file.
    {
        FileSizeLimit limit(Image("B").size() / 2);
        storage.Store(Profile("B"));
        EXPECT_THROW(storage.Flush(), SaveProfileException);
    }
    EXPECT_EQ(FileNames(folder.Path()), std::vector<std::string>{"_player.psv"});
    EXPECT_EQ(File::ReadAllBytes(folder / "_player.psv"), Image("A"));

    // A failure not waited for is reported by the next save, which is queued all the same.
    std::filesystem::create_symlink("/dev/full", folder / "_player.swp");
    storage.Store(Profile("C"));
    EXPECT_EQ(storage.Fetch().userId, "A");  // Fetch waits for the write to be tried
    std::filesystem::remove(folder / "_player.swp");
    EXPECT_THROW(storage.Store(Profile("D")), SaveProfileException);
    storage.Flush();
    EXPECT_EQ(storage.Fetch().userId, "D");

    // A folder in the profile's place cannot be replaced; the reason is passed on.
    TempFolder other;
    std::filesystem::create_directory(other / "_player.psv");
    PlayerStateStorage blocked(other.Path(), true);
    blocked.Store(Profile("C"));
    try {
        blocked.Flush();
        FAIL() << "no failure";
    } catch (const SaveProfileException& e) {
        EXPECT_NE(e.Message().find("_player.psv"), std::string::npos) << e.Message();
    }
}

TEST(PlayerStateStorage, FetchFailures) {
    TempFolder folder;
    PlayerStateStorage storage(folder.Path(), true);
    EXPECT_THROW(storage.Fetch(), platform::FileNotFoundException);
    File::WriteAllBytes(folder / "_player.psv", Broken("A"));
    EXPECT_THROW(storage.Fetch(), SaveReadException);
    File::Delete(folder / "_player.psv");
    Make(OddEntry::Pipe, folder / "_player.psv");
    EXPECT_THROW(storage.Fetch(), platform::UnreadableFileException);
}

TEST(PlayerStateStorage, AProfileFolderInUseByAnotherProcessIsRefusedAndLeftAlone) {
    platform::LogCapture log;
    TempFolder folder;
    File::WriteAllBytes(folder / "_player.psv", Broken("theirs"));
    {
        OtherProcessLock other(folder.Path());
        try {
            PlayerStateStorage storage(folder.Path(), true);
            FAIL() << "a second process got the profile folder";
        } catch (const SaveProfileException& e) {
            EXPECT_NE(e.Message().find("in use by another process"), std::string::npos) << e.Message();
        }
        EXPECT_EQ(FileNames(folder.Path()), std::vector<std::string>{"_player.psv"});
        // Without persistence nothing is touched, so nothing is locked either.
        EXPECT_NO_THROW(PlayerStateStorage(folder.Path(), false).Has());
    }
    // Once the other process has gone, the folder is this one's.
    PlayerStateStorage storage(folder.Path(), true);
    EXPECT_FALSE(storage.Has());
    storage.Store(Profile("A"));
    EXPECT_EQ(storage.Fetch().userId, "A");
}

// A store built before its folder exists locks the folder at its first save.
TEST(PlayerStateStorage, AFolderMadeLaterIsLockedBeforeTheFirstSave) {
    TempFolder parent;
    const auto folder = parent / "profile";
    PlayerStateStorage storage(folder, true);
    std::filesystem::create_directory(folder);
    storage.Store(Profile("A"));
    EXPECT_THROW(OtherProcessLock{folder}, std::runtime_error) << "the folder was not locked";
}

}  // namespace quorvex::tests::PlayerStateStorageTest

#include "DataSource/Storage/PlayerStateStorage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <random>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/io/FileWriter.h"
#include "platform/log/LogCapture.h"
#include "support/TempFolder.h"

using namespace quorvex;

namespace quorvex::tests::PlayerStateStorageCrashTest {

namespace {

// Large enough that a kill often lands inside a write.
PlayerState BigProfile() {
    PlayerState state;
    state.userId = "crash";
    state.sellXState.assign(256 * 1024, 'x');
    state.gearData.resize(500, {"gear", "asset", "rare", "Weapon", "fire", 3, true, 1});
    return state;
}

constexpr int64_t SAVES_PER_FLUSH = 4;

// Saves in a loop, as the frame-end loop does: each save is handed to the writer without waiting,
// so some are replaced before they are written; every few saves it waits for the writer and
// reports the save it waited for as completed on the pipe.
[[noreturn]] void SaveUntilKilled(const std::filesystem::path& folder, int64_t first, int reportFd) {
    platform::FileWriter writer;
    PlayerStateStorage storage(folder, true, writer);
    storage.Has();
    PlayerState state = BigProfile();
    for (int64_t i = first;; ++i) {
        state.coins = i;
        storage.Store(state);
        if ((i + 1) % SAVES_PER_FLUSH != 0) continue;
        storage.Flush();
        if (::write(reportFd, &i, sizeof i) != sizeof i) ::_exit(2);
    }
}

}  // namespace

TEST(PlayerStateStorageCrash, AKilledSaveNeverLosesTheLastCompletedOne) {
    // qemu-user aborts a forked child's first thread once the parent has ever had one, and the
    // child's writer needs a thread; the native run covers the same code.
    if (std::getenv("QUORVEX_EMULATED")) GTEST_SKIP() << "a forked child cannot start threads under qemu-user";
    platform::LogCapture log;
    TempFolder folder;
    std::mt19937 random(20240611);
    uint32_t windowMicros = 40000;
    int64_t lastCompleted = -1;

    for (int round = 0; round < 60; ++round) {
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(fds[0]);
            SaveUntilKilled(folder.Path(), lastCompleted + 1, fds[1]);
        }
        ::close(fds[1]);
        ::usleep(static_cast<useconds_t>(random() % windowMicros));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child stopped by itself";

        int64_t reported;
        while (::read(fds[0], &reported, sizeof reported) == sizeof reported) lastCompleted = reported;
        ::close(fds[0]);

        PlayerStateStorage storage(folder.Path(), true);
        if (lastCompleted < 0) {
            // A loaded machine may not finish one save inside the window: widen it until one does.
            windowMicros = std::min<uint32_t>(windowMicros * 2, 4000000);
            continue;
        }
        ASSERT_TRUE(storage.Has()) << "round " << round;
        const int64_t stored = storage.Fetch().coins;
        // Any save handed over after the last completed one may have landed too.
        ASSERT_TRUE(stored >= lastCompleted && stored <= lastCompleted + SAVES_PER_FLUSH)
            << "round " << round << ": stored " << stored << ", last completed " << lastCompleted;
        lastCompleted = stored;
    }
    EXPECT_GT(lastCompleted, 0) << "no save ever completed";
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
        EXPECT_EQ(entry.path().filename().string().find("unreadable"), std::string::npos) << entry.path();
    }
}

}  // namespace quorvex::tests::PlayerStateStorageCrashTest

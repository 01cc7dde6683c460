/*
 * Checks that engine events such as background, foreground and quit come out of the lifetime
 * service as messages, timing samples and timer calls in a fixed order. The fakes and the broker
 * subscription write into one shared list of strings, so the order across them can be compared as
 * a single sequence. The service has to be initialized before the runtime raises events. A second
 * test uses the real file writer to prove that pause and quit do not return before pending writes
 * are finished.
 */
#include "App/Lifetime/LifetimeService.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/io/File.h"
#include "platform/io/FileWriter.h"
#include "platform/log/LogCapture.h"
#include "platform/messaging/Broker.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"

#include "support/FakeTimingService.h"
#include "support/TempFolder.h"

using namespace quorvex;

namespace quorvex::tests::LifetimeServiceTest {

namespace {

// Points at the list of the running test. The fake watcher writes through it without a null check,
// so a test must set it before the service can reach the watcher.
std::vector<std::string>* journal = nullptr;

// Records three of the calls. The others stay silent, so they do not show up in the sequences the
// tests compare.
struct FakeTimeWatcher : ITimeWatcher {
    void MonitorFrameTime() override { journal->push_back("monitor frame time"); }
    void StartTimer(const std::string& name) override { journal->push_back("start " + name); }
    void StopAllTimers(const std::string& context) override { journal->push_back("stop all " + context); }
    void TickTimer(const std::string&, const std::string&, bool) override {}
    void StopTimer(const std::string&, const std::string&) override {}
    void LogContainerTime(bool) override {}
    int32_t GetFrameCount() const override { return -1; }
};

const char* Name(AppLifetimeEvent evt) {
    switch (evt) {
        case AppLifetimeEvent::Paused: return "Paused";
        case AppLifetimeEvent::Resumed: return "Resumed";
        case AppLifetimeEvent::GainedFocus: return "GainedFocus";
        case AppLifetimeEvent::LostFocus: return "LostFocus";
        case AppLifetimeEvent::Quit: return "Quit";
    }
    // Reached for a value outside the enumerators; it puts a visible "?" in the journal.
    return "?";
}

}  // namespace

TEST(LifetimeService, EngineEventsBecomeLifetimeMessagesInTheOrderReported) {
    platform::LogCapture silence;
    std::vector<std::string> lines;
    journal = &lines;
    platform::Runtime runtime;
    auto broker = std::make_shared<platform::Broker<AppLifetimeEventMessage>>();
    auto subscription = broker->Subscribe([&](const AppLifetimeEventMessage& m) { lines.push_back(Name(m.evt)); });
    auto timing = std::make_shared<support::FakeTimingService>();
    // Same list as the subscription and the watcher use. With separate lists the test could not
    // tell that the sample opens before "Paused" and closes after it.
    timing->journal = &lines;
    LifetimeService service(timing, broker, std::make_shared<FakeTimeWatcher>());
    service.Initialize();

    auto* proxy = service.proxyObject();
    ASSERT_NE(proxy, nullptr);
    EXPECT_EQ(proxy->name, "LifetimeEngineProxy");
    EXPECT_TRUE(proxy->isPersistent());
    ASSERT_NE(proxy->GetComponent<LifetimeEngineProxy>(), nullptr);

    runtime.Step();
    runtime.EnterBackground();
    runtime.Step();
    runtime.EnterForeground();
    // The pause sample is open while the pause handlers run, and only a pause opens one.
    EXPECT_EQ(lines, (std::vector<std::string>{"LostFocus", "sample Lifecycle/Pause", "Paused", "finished Lifecycle/Pause",
                                                "Resumed", "GainedFocus"}));
    // One sample ended after both a pause and a resume, so the resume ended none of its own.
    ASSERT_EQ(timing->ended.size(), 1u);

    // Drops the pause and resume entries so the next comparison covers the quit alone.
    lines.clear();
    runtime.Quit();
    EXPECT_EQ(lines, (std::vector<std::string>{"Quit", "stop all Lifetime", "monitor frame time"}));
    // The list is a local of this test, so the pointer would dangle once the test returns.
    journal = nullptr;
}

// A paused app may be ended at any moment and a quitting one ends: both wait until what was handed
// to the writer is on disk.
TEST(LifetimeService, PauseAndQuitWaitUntilTheSavesAreOnDisk) {
    platform::LogCapture silence;
    std::vector<std::string> lines;
    // The entries are not checked here, but quitting makes the watcher write to the journal, so it
    // must point at a list.
    journal = &lines;
    TempFolder folder;
    platform::Runtime runtime;
    LifetimeService service(std::make_shared<support::FakeTimingService>(),
                            std::make_shared<platform::Broker<AppLifetimeEventMessage>>(),
                            std::make_shared<FakeTimeWatcher>());
    service.Initialize();
    runtime.Step();

    // Large enough that the writer is still at it when the event comes.
    const std::vector<uint8_t> image(16 << 20, 1);
    // The image is 16 << 20, or 16,777,216 bytes. The write goes to the shared writer, the one
    // whose pending work the service has to wait for.
    auto& writer = platform::FileWriter::Shared();
    writer.Write(folder / "paused", folder / "paused.swp", image);
    runtime.EnterBackground();
    // Checked with no step in between, so the file must exist by the time EnterBackground returns.
    EXPECT_TRUE(platform::File::Exists(folder / "paused"));

    // Back to the foreground before the second write, so that the wait done for the pause cannot
    // cover it. The new file name keeps the first file from satisfying the last check.
    runtime.EnterForeground();
    writer.Write(folder / "quit", folder / "quit.swp", image);
    runtime.Quit();
    EXPECT_TRUE(platform::File::Exists(folder / "quit"));
    journal = nullptr;
}

}  // namespace quorvex::tests::LifetimeServiceTest

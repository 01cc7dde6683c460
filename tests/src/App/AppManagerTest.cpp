/*
 * Drives an AppManager through runs made of scripted states and checks which states it enters,
 * what it logs, and when it restarts or quits. A test sets state bodies, calls Make and Start,
 * then moves the run on by stepping the runtime, while the states write into one shared journal.
 * Failures start as an exception thrown in a body, a log entry or a forgotten task, and the error
 * state's body pops them from the shared fatal exception service. Setting dialogAnswered lets that
 * body end, after which the manager starts over, or quits if the first state had failed.
 */
#include "App/AppManager.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/Exceptions.h"
#include "platform/log/LogCapture.h"
#include "platform/messaging/Broker.h"
#include "platform/runtime/Runtime.h"
#include "platform/tasks/Tasks.h"

#include "App/FatalException/AppFatalExceptionService.h"
#include "App/FatalException/AppInnerException.h"
#include "Utils/ForgotTaskException.h"
#include "Utils/Logging/GameLogger.h"
#include "Utils/Logging/GameLoggerCapture.h"
#include "Utils/TaskExtensions.h"

using namespace quorvex;
namespace quorvex::tests::AppManagerTest {

using platform::CancellationToken;
using platform::Task;
using State = AppManager::AppState;

namespace {

using Body = std::function<Task<>(CancellationToken)>;

// An app state that writes its entries and ends into a shared journal and runs a scripted body.
struct ScriptedAppState : IAppState {
    std::string name;
    // Owned by the fixture and must outlive the state. Because the states share it, the entries
    // show their order across states.
    std::vector<std::string>& journal;
    // Left empty, the state completes at once and journals its bare name with no " done" entry. A
    // coroutine lambda reaches its captures through its closure, so the closure stored here must
    // not be replaced while the state is still running.
    Body body;
    int runs = 0;
    bool sawCancellation = false;

    ScriptedAppState(std::string n, std::vector<std::string>& j) : name(std::move(n)), journal(j) {}

    Task<> Execute(CancellationToken token) override {
        ++runs;
        journal.push_back(name);
        if (!body) return Task<>::Completed();
        return Track(body(token));
    }
    // Awaits the body and journals how it ended: a normal end of Loading adds "Loading done", a
    // cancelled one "Loading cancelled". Other exceptions pass through without an entry, so the
    // bare name stays last.
    Task<> Track(Task<> inner) {
        try {
            co_await inner;
        } catch (const platform::OperationCanceledException&) {
            sawCancellation = true;
            journal.push_back(name + " cancelled");
            // Rethrown so that the awaiting manager sees a cancelled task. Without it, control
            // would fall through to the " done" entry and the state would look finished.
            throw;
        }
        journal.push_back(name + " done");
    }
};

// Keeps a state under way until its token is cancelled, so a test can raise a failure or restart
// in the middle of it.
Body Forever() {
    return [](CancellationToken token) -> Task<> { co_await platform::Never(token); };
}

struct AppManagerTest : ::testing::Test {
    platform::LogCapture engineLog;
    GameLoggerCapture log;
    // The callback records the exit status. It writes to exitStatuses, which is declared further
    // down, so it may run only once the fixture is fully built. Members are destroyed in reverse
    // order, so the runtime outlives the states and the fixture's hold on the manager.
    platform::Runtime runtime{platform::RuntimeOptions{{}, {}, {}, {}, [this](int status) { exitStatuses.push_back(status); }}};
    std::vector<std::string> journal;
    std::vector<int> quitCodes;
    std::vector<int> exitStatuses;
    int restartMessages = 0;
    bool dialogAnswered = false;
    std::shared_ptr<platform::Broker<AppRestartRequestedMessage>> broker = std::make_shared<platform::Broker<AppRestartRequestedMessage>>();
    // Must stay below broker, whose value its initialiser uses.
    platform::Subscription restartSubscription = broker->Subscribe([this](const AppRestartRequestedMessage&) { ++restartMessages; });
    // Handed to the manager and read by the error state's body, so it is the one link through
    // which a failure gets from one to the other.
    std::shared_ptr<AppFatalExceptionService> buffer = std::make_shared<AppFatalExceptionService>();
    std::shared_ptr<const platform::Exception> shownFailure;
    std::map<State, std::shared_ptr<ScriptedAppState>> states;
    std::shared_ptr<AppManager> manager;

    AppManagerTest() {
        // Each state the manager takes needs an entry here. For one left out, states[s] would
        // insert a null pointer that operator[] below then dereferences.
        for (State s : {State::Initial, State::Loading, State::Playing, State::Error, State::Restarting, State::Shutdown})
            states[s] = std::make_shared<ScriptedAppState>(AppManager::AppStateName(s), journal);
        // The error state takes the failure and waits for the dialog's button.
        states[State::Error]->body = [this](CancellationToken token) -> Task<> {
            shownFailure = buffer->PopException();
            co_await platform::WaitUntil([this] { return dialogAnswered; }, token);
        };
    }
    // Disposes the manager while the journal, states and broker still exist, then clears the
    // process-wide record of unobserved exceptions so that nothing carries over into the next
    // test.
    ~AppManagerTest() override {
        if (manager) manager->Dispose();
        platform::UnobservedExceptions::Reset();
    }

    // An empty quit is replaced by one that records the code, so the manager's own default cannot
    // be reached through Make; the test of that default constructs the manager itself.
    void Make(AppManager::QuitFunction quit = {}) {
        if (!quit) quit = [this](int code) { quitCodes.push_back(code); };
        manager = std::make_shared<AppManager>(buffer, states[State::Initial], states[State::Loading], states[State::Playing],
                                               states[State::Error], states[State::Restarting], states[State::Shutdown],
                                               broker, std::move(quit));
    }
    // The runtime advances nowhere else, so between two calls a test can change the flags that
    // waiting bodies poll, or raise a failure at a known point.
    void Steps(int frames) {
        for (int i = 0; i < frames; ++i) runtime.Step();
    }
    ScriptedAppState& operator[](State s) { return *states[s]; }
    // Counts matching lines, not matches: a line holding the fragment twice adds one. It serves
    // where a message must appear an exact number of times or not at all.
    size_t Count(const std::string& fragment) const {
        size_t count = 0;
        for (auto& line : log.Lines()) count += line.message.find(fragment) != std::string::npos;
        return count;
    }
};

}  // namespace

TEST_F(AppManagerTest, RunsInitialLoadingPlayingThenIdles) {
    (*this)[State::Loading].body = [](CancellationToken token) -> Task<> { co_await platform::NextFrame(token); };
    Make();
    manager->Start();
    Steps(5);
    // Loading has a body and so leaves a " done" entry; Initial and Playing have none and leave
    // just their names.
    EXPECT_EQ(journal, (std::vector<std::string>{"Initial", "Loading", "Loading done", "Playing"}));
    EXPECT_TRUE(log.Contains("[AppManager] : Entering State Playing"));
    EXPECT_EQ(Count("[AppManager] : Start Run"), 1u);
    EXPECT_TRUE(quitCodes.empty());
}

TEST_F(AppManagerTest, FailureLoggedDuringLoadingCancelsItAndRestartsAfterTheDialog) {
    (*this)[State::Loading].body = Forever();
    Make();
    manager->Start();
    Steps(1);
    GameLogger::LogException(platform::InvalidOperationException("boom"));
    // Logging the exception does not cancel the state on the spot; the cancellation shows after
    // the next steps.
    EXPECT_FALSE((*this)[State::Loading].sawCancellation);

    Steps(2);
    EXPECT_TRUE((*this)[State::Loading].sawCancellation);
    EXPECT_EQ((*this)[State::Error].runs, 1);
    ASSERT_NE(shownFailure, nullptr);
    EXPECT_STREQ(shownFailure->TypeName(), "AppInnerException");
    // A logged exception arrives wrapped: the type of the shown failure is AppInnerException, and
    // the original type name becomes a prefix of its message.
    EXPECT_EQ(shownFailure->Message(), "InvalidOperationException: boom");
    EXPECT_FALSE(dynamic_cast<const AppInnerException&>(*shownFailure).IsUnobservedTaskException());
    EXPECT_TRUE(log.Contains("[AppManager] : Fatal exception while running:"));
    EXPECT_TRUE(log.Contains("AppInnerException: InvalidOperationException: boom"));

    // Nothing moves while the dialog is up.
    Steps(5);
    EXPECT_EQ((*this)[State::Restarting].runs, 0);

    dialogAnswered = true;
    Steps(4);
    EXPECT_EQ(restartMessages, 1);
    EXPECT_EQ((*this)[State::Restarting].runs, 1);
    EXPECT_EQ((*this)[State::Loading].runs, 2);
    // The new run begins at Loading; Initial is not repeated.
    EXPECT_EQ((*this)[State::Initial].runs, 1);
    EXPECT_TRUE(quitCodes.empty());
}

TEST_F(AppManagerTest, FailureDuringInitialShowsTheErrorAndQuitsWithoutRestart) {
    (*this)[State::Initial].body = Forever();
    Make();
    manager->Start();
    Steps(1);
    platform::Log::Assertion("broken invariant");
    Steps(2);
    ASSERT_NE(shownFailure, nullptr);
    // An assertion carries plain text, so no type name is put in front as there is for a logged
    // exception.
    EXPECT_EQ(shownFailure->Message(), "broken invariant");
    EXPECT_TRUE(log.Contains("[AppManager] : Fatal exception while initializing:"));
    EXPECT_TRUE(quitCodes.empty());

    dialogAnswered = true;
    Steps(5);
    // The same answered dialog that leads to a restart after a Loading failure leads to quitting
    // here, since initialisation did not complete.
    EXPECT_EQ(quitCodes, std::vector<int>{-1});
    EXPECT_EQ((*this)[State::Loading].runs, 0);
    EXPECT_EQ((*this)[State::Restarting].runs, 0);
}

TEST_F(AppManagerTest, DefaultQuitEndsTheProcessWithStatus255) {
    (*this)[State::Initial].body = [](CancellationToken) -> Task<> {
        throw platform::InvalidOperationException("no device");
        // Not reached, but it makes the lambda a coroutine, so the exception ends up in the
        // returned task. Without it the throw would leave the call to body directly, before Track
        // could await anything.
        co_return;
    };
    // Answered in advance, so the error state has nothing to wait for.
    dialogAnswered = true;
    manager = std::make_shared<AppManager>(buffer, states[State::Initial], states[State::Loading], states[State::Playing],
                                           states[State::Error], states[State::Restarting], states[State::Shutdown], broker);
    manager->Start();
    Steps(3);
    EXPECT_TRUE(runtime.HasQuit());
    // The exit status is -1 reduced to eight bits: 256 - 1 = 255.
    EXPECT_EQ(exitStatuses, std::vector<int>{255});
}

// The cases run one after another on the same manager, so each must bring it back to Playing
// before the next begins. Between log entries the earliest is kept; a forgotten task's failure
// takes precedence whether it comes before or after a log entry.
TEST_F(AppManagerTest, FirstLoggedFailureWinsAnUnobservedOneReplacesIt) {
    struct Case {
        const char* name;
        std::function<void()> raise;
        const char* message;
        bool unobserved;
    };
    auto unobserved = [](const char* text) {
        // The task has already failed when it is handed over, so Forget has a failure to report
        // with no further work to run.
        TaskExtensions::Forget(Task<>::FromException(platform::MakeExceptionPtr(platform::InvalidOperationException(text))),
                               "Probe1");
    };
    const Case cases[] = {
        {"two log entries",
         [] {
             platform::Log::Assertion("first");
             platform::Log::Assertion("second");
         },
         "first", false},
        {"log entry, then unobserved",
         [&] {
             platform::Log::Assertion("first");
             unobserved("later");
         },
         "ForgotTaskException", true},
        {"unobserved, then log entry",
         [&] {
             unobserved("earlier");
             platform::Log::Assertion("second");
         },
         "ForgotTaskException", true},
        {"plain error lines are not fatal, an exception line after them is",
         [] {
             GameLogger::LogError("just a line");
             platform::Log::Error("engine line");
             platform::Log::Warning("warning");
             GameLogger::LogException(platform::TimeoutException("late"));
         },
         "TimeoutException: late", false},
    };
    (*this)[State::Playing].body = Forever();
    Make();
    manager->Start();
    Steps(2);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared so that the check below cannot pass on the failure of the previous case.
        shownFailure = nullptr;
        ASSERT_EQ(journal.back(), "Playing");
        c.raise();
        Steps(2);
        ASSERT_NE(shownFailure, nullptr);
        EXPECT_EQ(shownFailure->Message(), c.message);
        auto& captured = dynamic_cast<const AppInnerException&>(*shownFailure);
        EXPECT_EQ(captured.IsUnobservedTaskException(), c.unobserved);
        if (c.unobserved) {
            ASSERT_NE(captured.InnerException(), nullptr);
            EXPECT_STREQ(captured.InnerException()->TypeName(), "ForgotTaskException");
            EXPECT_TRUE(log.Contains("[AppManager] : Unobserved task exception while running:"));
        }
        dialogAnswered = true;
        // Leaves enough frames for the error state to end and for Restarting and Loading to pass,
        // so Playing is waiting again. The flag is reset afterwards, or the next error state would
        // end without waiting.
        Steps(6);
        dialogAnswered = false;
    }
}

TEST_F(AppManagerTest, LogHookTakesExactlyOneFailureFromRacingThreads) {
    (*this)[State::Playing].body = Forever();
    Make();
    manager->Start();
    Steps(1);
    std::vector<std::thread> threads;
    std::atomic<bool> go{false};
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([t, &go] {
            while (!go.load()) std::this_thread::yield();
            for (int i = 0; i < 50; ++i) platform::Log::Assertion("thread " + std::to_string(t) + " entry " + std::to_string(i));
        });
    }
    go = true;
    // Joined before the runtime steps, so all 400 entries are logged before the manager gets a
    // chance to react.
    for (auto& thread : threads) thread.join();
    Steps(2);
    ASSERT_NE(shownFailure, nullptr);
    EXPECT_EQ(shownFailure->Message().rfind("thread ", 0), 0u);
    // Each thread logs its entry 0 before its others, so the very first entry overall is some
    // thread's entry 0. Numbers such as 10 cannot match, as their text reads " entry 1...".
    EXPECT_NE(shownFailure->Message().find(" entry 0"), std::string::npos);
    EXPECT_EQ((*this)[State::Error].runs, 1);
}

TEST_F(AppManagerTest, TheFailureChainIsLoggedOutsideInWithTheInnermostTrace) {
    (*this)[State::Playing].body = [](CancellationToken) -> Task<> {
        platform::InvalidOperationException inner("disk gone");
        // Set before Clone, since the outer exception carries the clone and the expected log ends
        // with this trace.
        inner.SetStackTrace("at Save()");
        throw platform::IOException("write failed", inner.Clone());
        co_return;
    };
    Make();
    manager->Start();
    // No steps are needed: Initial and Loading complete at once, so Start itself runs into
    // Playing, its failure and the logging.
    auto errors = log.Messages(LogLevel::Error);
    EXPECT_EQ(errors, (std::vector<std::string>{"[AppManager] : Fatal exception while running:", "IOException: write failed",
                                                 "InvalidOperationException: disk gone", "Origin Stacktrace:\nat Save()"}));
    // An exception thrown by a state is shown as it is, without the AppInnerException wrapper that
    // log entries get.
    EXPECT_STREQ(shownFailure->TypeName(), "IOException");
    ASSERT_NE(manager->LastFailure(), nullptr);
    EXPECT_EQ(manager->LastFailure()->Message(), "write failed");
}

TEST_F(AppManagerTest, AFailureWithoutATraceSaysSoInsteadOfAnEmptyLine) {
    (*this)[State::Playing].body = [](CancellationToken) -> Task<> {
        throw platform::IOException("write failed");
        co_return;
    };
    Make();
    EXPECT_EQ(manager->LastFailure(), nullptr);
    manager->Start();
    EXPECT_EQ(log.Messages(LogLevel::Error).back(), "Origin Stacktrace: not recorded");
}

TEST_F(AppManagerTest, ASecondRestartWhileOneIsUnderWayOnlyWarns) {
    (*this)[State::Playing].body = Forever();
    (*this)[State::Restarting].body = [](CancellationToken token) -> Task<> { co_await platform::DelayFrame(3, token); };
    Make();
    manager->Start();
    Steps(2);
    manager->Invoke(AppResetRequest{});
    Steps(2);
    // Proves that the restart is still under way, because the end of its three-frame delay would
    // add "Restarting done".
    ASSERT_EQ(journal.back(), "Restarting");
    manager->Restart();
    Steps(6);
    // Both requests publish the message, although the second starts no further restart.
    EXPECT_EQ(restartMessages, 2);
    EXPECT_EQ(Count("[AppManager] : Trying to restart, but restart already in progress!"), 1u);
    EXPECT_EQ(Count("[AppManager] : Run was cancelled or restarted"), 1u);
    EXPECT_TRUE((*this)[State::Playing].sawCancellation);
    EXPECT_EQ((*this)[State::Restarting].runs, 1);
    EXPECT_EQ((*this)[State::Loading].runs, 2);
    EXPECT_EQ((*this)[State::Playing].runs, 2);
    EXPECT_EQ((*this)[State::Error].runs, 0);
}

TEST_F(AppManagerTest, RestartAfterPlayingEndedStartsANewRunWithoutWaiting) {
    Make();
    manager->Start();
    Steps(2);
    ASSERT_EQ(journal.back(), "Playing");
    manager->Restart();
    Steps(3);
    EXPECT_EQ(journal, (std::vector<std::string>{"Initial", "Loading", "Playing", "Restarting", "Loading", "Playing"}));
    // Playing had already completed, so there was no run left to cancel.
    EXPECT_EQ(Count("[AppManager] : Run was cancelled or restarted"), 0u);
}

TEST_F(AppManagerTest, AStateIgnoringItsTokenRunsOnWhileTheRestartGoesAhead) {
    bool release = false;
    (*this)[State::Loading].body = [&release](CancellationToken) -> Task<> {
        // Waits without the token, so cancelling the run cannot end this body. Both Loading runs
        // poll the same flag.
        co_await platform::WaitUntil([&release] { return release; });
    };
    Make();
    manager->Start();
    Steps(2);
    manager->Restart();
    Steps(4);
    // The first Loading never ended, yet Playing was skipped and the next run is under way.
    EXPECT_EQ(journal, (std::vector<std::string>{"Initial", "Loading", "Restarting", "Loading"}));
    release = true;
    Steps(2);
    EXPECT_EQ(journal.back(), "Playing");
}

TEST_F(AppManagerTest, FailureWhileRestartingShowsTheErrorThenRunsAgain) {
    (*this)[State::Restarting].body = [](CancellationToken) -> Task<> {
        throw platform::InvalidOperationException("no scope");
        co_return;
    };
    Make();
    manager->Start();
    Steps(2);
    manager->Restart();
    Steps(3);
    EXPECT_TRUE(log.Contains("[AppManager] : Fatal exception while restarting:"));
    // The next run holds off until the dialog is answered, even though the failure came from the
    // restart itself.
    EXPECT_EQ((*this)[State::Loading].runs, 1);
    dialogAnswered = true;
    Steps(3);
    EXPECT_EQ((*this)[State::Loading].runs, 2);
    // The run that follows the dialog does not publish a second message.
    EXPECT_EQ(restartMessages, 1);
}

TEST_F(AppManagerTest, DisposalEndsTheErrorStateAndRunsShutdownOnly) {
    (*this)[State::Playing].body = Forever();
    Make();
    manager->Start();
    Steps(1);
    GameLogger::LogException(platform::InvalidOperationException("boom"));
    Steps(2);
    ASSERT_EQ((*this)[State::Error].runs, 1);
    manager->Dispose();
    // Shutdown is entered within Dispose, before another frame passes. The fixture's destructor
    // disposes this manager again, so Dispose has to accept a second call.
    EXPECT_EQ(journal.back(), "Shutdown");
    Steps(5);
    EXPECT_TRUE((*this)[State::Error].sawCancellation);
    EXPECT_EQ((*this)[State::Loading].runs, 1);
    EXPECT_EQ((*this)[State::Restarting].runs, 0);
    EXPECT_EQ(restartMessages, 0);
    // Unhooked: a later failure goes nowhere.
    GameLogger::LogException(platform::InvalidOperationException("after"));
    Steps(2);
    EXPECT_EQ((*this)[State::Error].runs, 1);
}

}  // namespace quorvex::tests::AppManagerTest

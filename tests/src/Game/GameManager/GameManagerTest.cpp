/*
 * Drives a real GameManager frame by frame and checks how it stacks, switches, cancels and ends
 * game states. The states are scripted: each looks up its body by class name in a shared journal
 * and writes run, suspend, resume and cancel events back there. A resolver builds the states and
 * feeds the same journal, while a broker subscription collects the name of each state the manager
 * publishes. A test therefore sets its bodies first, starts the run, steps frames, and then
 * compares events, published names, breadcrumbs and task results. Nothing moves between steps
 * except what a call does at once.
 */
#include "Game/GameManager/GameManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/Exceptions.h"
#include "platform/messaging/Broker.h"
#include "platform/runtime/Runtime.h"
#include "platform/tasks/Tasks.h"

#include "Game/GameManager/GameStateBase.h"
#include "Game/GameManager/NamedGameState.h"
#include "Utils/Logging/GameLoggerCapture.h"

using namespace quorvex;
namespace quorvex::tests::GameManagerTest {

using platform::CancellationToken;
using platform::CancellationTokenSource;
using platform::Task;
using platform::TaskStatus;

namespace {

struct Ctx {
    int value = 0;
};

using Body = std::function<Task<>(IGameManager&, CancellationToken)>;

// Shared by reference between the fixture, the resolver and each scripted state, so it has to
// outlive them. The string keys are the plain class names, such as "A".
struct Journal {
    std::vector<std::string> events;
    // A state without an entry here runs until its token is cancelled.
    std::map<std::string, Body> bodies;
    std::map<std::string, int> constructed;
    // Weak on purpose: a strong pointer here would keep the state alive and hide whether the
    // manager has let go of it.
    std::map<std::type_index, std::weak_ptr<void>> lastMade;
    std::map<std::string, bool> endsCancelled;  // the state lets its own cancellation escape
    IGameManager* manager = nullptr;
};

Task<> WaitForCancel(CancellationToken token) { co_await platform::Never(token); }

// Taking the derived class as a parameter gives each state its own name without a virtual call,
// which is why the constructor can already use Name().
template <typename Self>
class Scripted : public GameStateBase<Ctx> {
public:
    // Counting here, and logging "run" in OnRun, lets a test tell a state that was built from one
    // that really ran.
    explicit Scripted(Journal& journal) : _journal(journal) { ++_journal.constructed[Name()]; }

protected:
    static std::string Name() { return SimpleTypeNameOf<Self>(); }

    Task<> OnRun(CancellationToken token) override {
        _journal.events.push_back(Name() + " run");
        // Registered before the body starts, so a cancellation that comes during the body is
        // already recorded. The callback captures this, so the subscription is kept in the state
        // itself.
        _cancelled = token.Register([this] { _journal.events.push_back(Name() + " cancelled"); });
        auto found = _journal.bodies.find(Name());
        Task<> body = found == _journal.bodies.end() ? WaitForCancel(token) : found->second(*_journal.manager, token);
        // Without the flag, EndOnCancellation turns the body's cancellation into a normal end, so
        // a cancelled state's push task reads Succeeded. With it, the raw cancellation reaches the
        // manager.
        if (_journal.endsCancelled[Name()]) return body;
        return EndOnCancellation(std::move(body), token);
    }
    void OnSuspend() override { _journal.events.push_back(Name() + " suspend"); }
    void OnResume() override { _journal.events.push_back(Name() + " resume"); }

private:
    Journal& _journal;
    platform::Subscription _cancelled;
};

struct A final : Scripted<A> { using Scripted::Scripted; };
struct B final : Scripted<B> { using Scripted::Scripted; };
struct C final : Scripted<C> { using Scripted::Scripted; };
struct D final : Scripted<D> { using Scripted::Scripted; };
// Left out of StateResolver, so resolving it gives null and the manager's creation error can be
// provoked.
struct Unregistered final : Scripted<Unregistered> { using Scripted::Scripted; };

// Known to its callers by name only; notes the context it ran with.
class Valued final : public GameStateBase<Ctx> {
public:
    explicit Valued(Journal& journal) : _journal(journal) {}

protected:
    Task<> OnRun(CancellationToken) override {
        // The number tells which context arrived: 7 or 3 from a caller, -1 from the default.
        _journal.events.push_back("Valued " + std::to_string(context().value));
        return Task<>::Completed();
    }
    void OnSuspend() override {}
    void OnResume() override {}

private:
    Journal& _journal;
};

// Builds a fresh state object per resolve, as the game scope does; unknown classes give none.
class StateResolver final : public platform::IObjectResolver {
public:
    explicit StateResolver(Journal& journal) : _journal(journal) {
        Add<A>();
        Add<B>();
        Add<C>();
        Add<D>();
        auto named = std::make_shared<NamedGameState>();
        named->stateName = "Valued";
        // Captures the resolver, which owns this entry through _named, so the pointer is good for
        // as long as the resolver lives.
        named->create = [this](platform::IObjectResolver&) -> std::shared_ptr<IGameState> { return std::make_shared<Valued>(_journal); };
        // The default is -1 and not the 0 of an empty Ctx, so a run with the default cannot be
        // mistaken for one with a blank context. The cast is needed because the entry is handed
        // the plain state interface, while Run takes the typed context.
        named->runWithDefaultContext = [](const std::shared_ptr<IGameState>& state, CancellationToken token) {
            return std::dynamic_pointer_cast<Valued>(state)->Run(Ctx{-1}, std::move(token));
        };
        _named.push_back(named);
    }

protected:
    // An unknown type answers null instead of throwing, which leaves the error to the manager. The
    // name and the flag are ignored.
    std::shared_ptr<void> ResolveService(std::type_index type, const std::string&, bool) override {
        auto found = _factories.find(type);
        return found == _factories.end() ? nullptr : found->second();
    }
    std::vector<std::shared_ptr<void>> ResolveAllServices(std::type_index type, const std::string&) override {
        if (type == std::type_index(typeid(NamedGameState))) return _named;
        return {};
    }

private:
    template <typename T>
    void Add() {
        // The journal gets a weak pointer and the caller the one strong pointer, so from here on
        // the state lives just as long as whoever resolved it holds it.
        _factories[typeid(T)] = [this] {
            auto state = std::make_shared<T>(_journal);
            _journal.lastMade[typeid(T)] = state;
            return state;
        };
    }
    Journal& _journal;
    std::map<std::type_index, std::function<std::shared_ptr<void>()>> _factories;
    std::vector<std::shared_ptr<void>> _named;
};

// Member order matters here: the manager's initialiser uses the journal and the broker, so both
// are declared above it, and the runtime comes first so that it is destroyed last. The journal's
// manager pointer owns nothing.
class GameManagerTest : public ::testing::Test {
protected:
    GameManagerTest() {
        journal.manager = manager.get();
        subscription = broker->Subscribe([this](const GameStateChangedMessage& message) {
            published.push_back(message.currentState);
        });
    }
    // Runs before the members are destroyed, so states that are still going can write to the
    // journal while they are cancelled. Some tests have already disposed the manager, so Dispose
    // must accept a second call.
    ~GameManagerTest() override { manager->Dispose(); }

    void Steps(int frames) {
        for (int i = 0; i < frames; ++i) runtime.Step();
    }
    Task<> Start() { return manager->StartWithState<A, Ctx>(Ctx{}, runSource.Token()); }

    platform::Runtime runtime;
    GameLoggerCapture log;
    Journal journal;
    std::shared_ptr<platform::Broker<GameStateChangedMessage>> broker = std::make_shared<platform::Broker<GameStateChangedMessage>>();
    std::shared_ptr<GameManager> manager = std::make_shared<GameManager>(std::make_shared<StateResolver>(journal), broker);
    CancellationTokenSource runSource;
    std::vector<std::string> published;
    platform::Subscription subscription;
};

TEST_F(GameManagerTest, PushThenSwitchLeavesTheNewStateAlone) {
    // B asks for the switch and returns at once, so its own end and the switch fall due together.
    // The published list A, B, C has no second A: the manager goes straight to C and does not
    // surface A in between.
    journal.bodies["A"] = [](IGameManager& gm, CancellationToken token) -> Task<> {
        co_await gm.EnqueuePushState<B, Ctx>(Ctx{}, token);
        co_await platform::Never(token);
    };
    journal.bodies["B"] = [](IGameManager& gm, CancellationToken) -> Task<> {
        gm.EnqueueSwitchState<C, Ctx>(Ctx{});
        co_return;
    };
    Task<> run = Start();
    Steps(4);

    EXPECT_EQ(published, (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(manager->GetBreadcrumbs(), "C");
    EXPECT_EQ(manager->GetCurrentState(), "C");
    EXPECT_FALSE(manager->IsCurrentOriginatingFromState<A>());
    EXPECT_TRUE(manager->Invoke(IsStateInHierarchyRequest{"C"}).result);
    EXPECT_FALSE(run.IsCompleted());
}

TEST_F(GameManagerTest, SecondPushInOneFrameReplacesTheFirstWhichEndsCancelled) {
    Task<> first, second;
    journal.bodies["A"] = [&](IGameManager& gm, CancellationToken token) -> Task<> {
        first = gm.EnqueuePushState<B, Ctx>(Ctx{}, token);
        second = gm.EnqueuePushState<D, Ctx>(Ctx{}, token);
        co_await platform::Never(token);
    };
    Task<> run = Start();
    Steps(3);

    EXPECT_EQ(first.Status(), TaskStatus::Canceled);
    // B was built when it was requested, although it was replaced before it could run; the events
    // hold no "B run".
    EXPECT_EQ(journal.constructed["B"], 1);
    EXPECT_EQ(journal.events, (std::vector<std::string>{"A run", "A suspend", "D run"}));
    EXPECT_EQ(manager->GetBreadcrumbs(), "A > D");
    EXPECT_FALSE(second.IsCompleted());
}

// A popup due in the frame of a level start must not take the level's place; its caller, which
// the switch cancels, sees the popup end cancelled only then.
TEST_F(GameManagerTest, APushInTheFrameOfASwitchEndsCancelledAndTheSwitchRuns) {
    Task<> popup;
    journal.bodies["A"] = [&](IGameManager& gm, CancellationToken token) -> Task<> {
        gm.EnqueueSwitchState<C, Ctx>(Ctx{});
        popup = gm.EnqueuePushState<B, Ctx>(Ctx{}, token);
        EXPECT_FALSE(popup.IsCompleted());
        // A waits on the popup, so it can end only when the switch cancels it. EndOnCancellation
        // makes that a normal end, which lets C start. The events have no "A suspend", because the
        // popup never got onto the stack.
        co_await popup;
    };
    Task<> run = Start();
    Steps(4);

    EXPECT_EQ(popup.Status(), TaskStatus::Canceled);
    EXPECT_EQ(journal.events, (std::vector<std::string>{"A run", "A cancelled", "C run"}));
    EXPECT_EQ(published, (std::vector<std::string>{"A", "C"}));
    EXPECT_EQ(manager->GetBreadcrumbs(), "C");
    EXPECT_FALSE(run.IsCompleted());
}

TEST_F(GameManagerTest, TopResumesAndIsPublishedAgainWhenThePushedStateEnds) {
    Task<> push;
    // B lives for one frame and then ends by itself, so A comes back without a cancellation.
    journal.bodies["B"] = [](IGameManager&, CancellationToken token) -> Task<> { co_await platform::NextFrame(token); };
    Task<> run = Start();
    Steps(1);
    push = manager->EnqueuePushState<B, Ctx>(Ctx{}, {});
    Steps(4);

    EXPECT_EQ(push.Status(), TaskStatus::Succeeded);
    EXPECT_EQ(published, (std::vector<std::string>{"A", "B", "A"}));
    EXPECT_EQ(journal.events, (std::vector<std::string>{"A run", "A suspend", "B run", "A resume"}));
    EXPECT_EQ(manager->GetBreadcrumbs(), "A");
}

TEST_F(GameManagerTest, StateThatEndsUnderAnotherIsRemovedWithoutResumingIt) {
    CancellationTokenSource warning, pause;
    Task<> run = Start();
    Steps(1);
    Task<> warningEnd = manager->EnqueuePushState<B, Ctx>(Ctx{}, warning.Token());
    Steps(2);
    Task<> pauseEnd = manager->EnqueuePushState<C, Ctx>(Ctx{}, pause.Token());
    Steps(2);
    ASSERT_EQ(manager->GetBreadcrumbs(), "A > B > C");

    // Ends the middle state of A > B > C. C stays current, and B's push task succeeds because its
    // cancellation was absorbed.
    warning.Cancel();
    Steps(2);
    EXPECT_EQ(warningEnd.Status(), TaskStatus::Succeeded);
    EXPECT_EQ(manager->GetCurrentState(), "C");
    // Cleared so that the lists below hold just what the end of C causes. "A resume" must follow
    // "C cancelled" directly, as B has already gone.
    journal.events.clear();
    published.clear();

    pause.Cancel();
    Steps(3);
    EXPECT_EQ(pauseEnd.Status(), TaskStatus::Succeeded);
    EXPECT_EQ(journal.events, (std::vector<std::string>{"C cancelled", "A resume"}));
    EXPECT_EQ(published, (std::vector<std::string>{"A"}));
    EXPECT_EQ(manager->GetBreadcrumbs(), "A");
    EXPECT_FALSE(run.IsCompleted());
}

TEST_F(GameManagerTest, FailureOfAStateUnderAnotherEndsTheRunWhenItSurfaces) {
    CancellationTokenSource pause;
    // Three frames are enough for C to be pushed on top before B throws. B's own task then reports
    // the fault while the run goes on; when C ends and B would be next to surface, the run faults
    // instead of resuming it.
    journal.bodies["B"] = [](IGameManager&, CancellationToken token) -> Task<> {
        co_await platform::NextFrame(token);
        co_await platform::NextFrame(token);
        co_await platform::NextFrame(token);
        throw platform::InvalidOperationException("boom");
    };
    Task<> run = Start();
    Steps(1);
    Task<> failing = manager->EnqueuePushState<B, Ctx>(Ctx{}, {});
    Steps(1);
    Task<> pauseEnd = manager->EnqueuePushState<C, Ctx>(Ctx{}, pause.Token());
    Steps(4);
    ASSERT_EQ(failing.Status(), TaskStatus::Faulted);
    EXPECT_FALSE(run.IsCompleted());

    pause.Cancel();
    Steps(3);
    EXPECT_EQ(run.Status(), TaskStatus::Faulted);
    EXPECT_EQ(std::count(journal.events.begin(), journal.events.end(), "B resume"), 0);
}

TEST_F(GameManagerTest, PushRequestedAsTheTopEndsLandsOnTheStateBelow) {
    // The second push comes as soon as the first await returns, in the middle of B's removal. A
    // gets one resume and one suspend in between, and D then lies on A, so the request is not lost
    // with B.
    journal.bodies["A"] = [](IGameManager& gm, CancellationToken token) -> Task<> {
        co_await gm.EnqueuePushState<B, Ctx>(Ctx{}, token);
        co_await gm.EnqueuePushState<D, Ctx>(Ctx{}, token);
    };
    journal.bodies["B"] = [](IGameManager&, CancellationToken token) -> Task<> { co_await platform::NextFrame(token); };
    Task<> run = Start();
    Steps(6);

    EXPECT_EQ(manager->GetBreadcrumbs(), "A > D");
    EXPECT_EQ(journal.events,
              (std::vector<std::string>{"A run", "A suspend", "B run", "A resume", "A suspend", "D run"}));
}

TEST_F(GameManagerTest, SwitchCancelsEveryStackedStateTopFirstAndWaitsForThem) {
    journal.bodies["A"] = [](IGameManager& gm, CancellationToken token) -> Task<> {
        co_await gm.EnqueuePushState<B, Ctx>(Ctx{}, token);
    };
    journal.bodies["B"] = [](IGameManager& gm, CancellationToken token) -> Task<> {
        co_await gm.EnqueuePushState<D, Ctx>(Ctx{}, token);
    };
    // D takes a frame to wind down after its cancellation.
    journal.bodies["D"] = [](IGameManager&, CancellationToken token) -> Task<> {
        try {
            co_await platform::Never(token);
        } catch (const platform::OperationCanceledException&) {
        }
        // Waits without a token, because the state's own token is already cancelled here and would
        // end the wait at once.
        co_await platform::NextFrame();
    };
    Task<> run = Start();
    Steps(4);
    ASSERT_EQ(manager->GetBreadcrumbs(), "A > B > D");

    manager->EnqueueSwitchState<C, Ctx>(Ctx{});
    Steps(1);
    // One frame after the request the whole stack is still in place, since the switch waits for D
    // to finish winding down.
    EXPECT_EQ(manager->GetBreadcrumbs(), "A > B > D");
    Steps(3);

    // The last four events. Five come before them, A run, A suspend, B run, B suspend and D run,
    // so the subtraction stays in range.
    std::vector<std::string> tail(journal.events.end() - 4, journal.events.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"D cancelled", "B cancelled", "A cancelled", "C run"}));
    EXPECT_EQ(manager->GetBreadcrumbs(), "C");
    EXPECT_FALSE(run.IsCompleted());
}

TEST_F(GameManagerTest, RunFailsWhenAStateEndsCancelledDuringASwitch) {
    // Lets A's cancellation escape. The manager takes this as the run being cancelled and not as A
    // making way, so C does not start and A is still the origin of the current state.
    journal.endsCancelled["A"] = true;
    Task<> run = Start();
    Steps(1);
    manager->EnqueueSwitchState<C, Ctx>(Ctx{});
    Steps(2);

    EXPECT_EQ(run.Status(), TaskStatus::Canceled);
    EXPECT_TRUE(manager->IsCurrentOriginatingFromState<A>());
}

TEST_F(GameManagerTest, FailureOfAPushedStateReachesItsCaller) {
    journal.bodies["B"] = [](IGameManager&, CancellationToken) -> Task<> {
        throw platform::InvalidOperationException("boom");
        // Never reached, but its presence makes the lambda a coroutine, so the exception is stored
        // in the returned task instead of leaving the call itself.
        co_return;
    };
    Task<> run = Start();
    Steps(1);
    Task<> push = manager->EnqueuePushState<B, Ctx>(Ctx{}, {});
    Steps(2);

    ASSERT_EQ(push.Status(), TaskStatus::Faulted);
    EXPECT_THROW(push.GetResult(), platform::InvalidOperationException);
    EXPECT_EQ(run.Status(), TaskStatus::Faulted);
}

TEST_F(GameManagerTest, UnknownStateClassFailsAtRequestTime) {
    Task<> run = Start();
    Steps(1);
    try {
        // A push throws out of the call itself, whereas the start below reports the same problem
        // through its task. That one needs a second manager, because the fixture's is already
        // running.
        manager->EnqueuePushState<Unregistered, Ctx>(Ctx{}, {});
        FAIL() << "no error";
    } catch (const platform::InvalidOperationException& error) {
        EXPECT_STREQ(error.what(), "Failed to create state instance");
    }
    Task<> failedStart = std::make_shared<GameManager>(std::make_shared<StateResolver>(journal), broker)
                             ->StartWithState<Unregistered, Ctx>(Ctx{}, {});
    EXPECT_EQ(failedStart.Status(), TaskStatus::Faulted);
}

TEST_F(GameManagerTest, DisposingCompletesAPendingPushAsCancelledAndRefusesLaterOnes) {
    Task<> run = Start();
    Steps(1);
    Task<> pending = manager->EnqueuePushState<B, Ctx>(Ctx{}, {});
    manager->Dispose();

    // Read without stepping a frame: Dispose completes the waiting push before it returns.
    EXPECT_EQ(pending.Status(), TaskStatus::Canceled);
    EXPECT_TRUE(log.Contains("[GameManager] Cancelling Queued State Change (B)"));
    Task<> refused = manager->EnqueuePushState<C, Ctx>(Ctx{}, {});
    EXPECT_EQ(refused.Status(), TaskStatus::Canceled);
    EXPECT_TRUE(run.IsCompleted());
    // Gives any continuation left over from the disposed run its chance to execute within the
    // test.
    Steps(2);
}

// A game state holds the manager, so a queued one kept past the end would keep both alive, and
// the scope's systems with them: here one stored while no run was there to drop it.
TEST_F(GameManagerTest, DisposingReleasesAStateQueuedWhileNoRunWasGoing) {
    Task<> run = Start();
    Steps(1);
    // Ends the run so that the switch below is stored with nobody to take it up. The weak pointer
    // then shows that the queue alone keeps B alive until Dispose.
    runSource.Cancel();
    Steps(2);
    ASSERT_TRUE(run.IsCompleted());
    manager->EnqueueSwitchState<B, Ctx>(Ctx{});
    const std::weak_ptr<void> queued = journal.lastMade[typeid(B)];
    ASSERT_FALSE(queued.expired());

    manager->Dispose();
    EXPECT_TRUE(queued.expired());
}

TEST_F(GameManagerTest, CancellingTheRunEndsItAndRefusesSwitchesUntilItHasEnded) {
    Task<> run = Start();
    Steps(1);
    runSource.Cancel();
    // The run has been cancelled but no frame has passed, so it has not ended yet; in that gap a
    // switch is turned away and logged.
    manager->EnqueueSwitchState<C, Ctx>(Ctx{});
    EXPECT_TRUE(log.Contains("[GameManager] Switch state rejected - run is aborted, (C, Ctx)"));
    Steps(2);

    ASSERT_EQ(run.Status(), TaskStatus::Succeeded);
    EXPECT_TRUE(log.Contains("[GameManager] Completed run with initial state (A, Ctx)"));
    EXPECT_EQ(manager->GetCurrentState(), "");
    EXPECT_EQ(manager->GetBreadcrumbs(), "");

    // Stored while idle, then dropped by the next run.
    manager->EnqueueSwitchState<C, Ctx>(Ctx{});
    CancellationTokenSource second;
    Task<> rerun = manager->StartWithState<D, Ctx>(Ctx{}, second.Token());
    Steps(3);
    EXPECT_EQ(manager->GetBreadcrumbs(), "D");
    // The rejected request built no C. The single one comes from the request stored while idle,
    // which the new run dropped without running it.
    EXPECT_EQ(journal.constructed["C"], 1);
    EXPECT_EQ(journal.events.back(), "D run");
}

}  // namespace

TEST_F(GameManagerTest, AStateKnownByNameIsPushedWithItsContextOrItsDefaultAndAnUnknownNameFails) {
    bool unknownFailed = false;
    // Three contexts show which route was taken: 7 is passed in, -1 comes from the registered
    // default, and 3 arrives with the switch. Valued completes at once, so each await returns
    // after a short suspend and resume of A.
    journal.bodies["A"] = [&unknownFailed](IGameManager& gm, CancellationToken token) -> Task<> {
        Task<> withContext = gm.EnqueuePushStateByName("Valued", Ctx{7}, token);
        co_await withContext;
        Task<> withDefault = gm.EnqueuePushStateByName("Valued", token);
        co_await withDefault;
        try {
            Task<> unknown = gm.EnqueuePushStateByName("Nowhere", Ctx{}, token);
            // Call and await are both inside the try, so the error is caught whether it is thrown
            // directly or through the task.
            co_await unknown;
        } catch (const platform::InvalidOperationException& error) {
            unknownFailed = std::string(error.what()).find("No state registered under the name Nowhere") != std::string::npos;
        }
        gm.EnqueueSwitchStateByName("Valued", Ctx{3});
        // Keeps A alive, so that its end is the switch's doing and shows up as "A cancelled".
        co_await platform::Never(token);
    };
    Task<> run = Start();
    Steps(12);
    const std::vector<std::string> expected{"A run", "A suspend", "Valued 7", "A resume", "A suspend", "Valued -1", "A resume",
                                            "A cancelled", "Valued 3"};
    std::vector<std::string> events = journal.events;
    EXPECT_EQ(events, expected);
    EXPECT_TRUE(unknownFailed);
    EXPECT_EQ(std::count(published.begin(), published.end(), "Valued"), 3);
}

}  // namespace quorvex::tests::GameManagerTest

#include "platform/scene/Routine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/log/LogCapture.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Waits.h"

using namespace platform;

namespace quorvex::tests::RoutineTest {

namespace {

// Records when its frame is destroyed, which a stopped routine's frame must be, unresumed.
struct Witness {
    std::vector<std::string>* log;
    std::string name;
    ~Witness() { log->push_back(name + " gone"); }
};

struct Blinker : Component {
    std::vector<std::string> log;

    Routine Cycle(std::string name, bool stopSelf = false) {
        Witness witness{&log, name};
        for (int i = 0;; ++i) {
            log.push_back(name + " " + std::to_string(i));
            if (stopSelf && i == 2) StopAllRoutines();
            co_await NextFrame();
        }
    }
    Routine Timed() {
        log.push_back("timed start");
        co_await Delay(0.05);
        log.push_back("timed end");
    }
    Routine DelayedLoop(std::string name, CancellationToken token) {
        Witness witness{&log, name};
        try {
            for (int i = 0;; ++i) {
                co_await Delay(0.05, token);
                log.push_back(name + " " + std::to_string(i));
            }
        } catch (const OperationCanceledException&) {
            log.push_back(name + " cancelled");
        }
    }
};

struct RoutineTest : ::testing::Test {
    Runtime runtime;
    LogCapture capture;
    GameObject* object = GameObject::Create("Blinker");
    Blinker* blinker = object->AddComponent<Blinker>();
    std::vector<std::string> Take() { return std::exchange(blinker->log, {}); }
};

using Lines = std::vector<std::string>;

}  // namespace

TEST_F(RoutineTest, RunsAtOnceToItsFirstWaitThenOncePerFrame) {
    auto cycle = blinker->StartRoutine(blinker->Cycle("a"));
    blinker->StartRoutine(blinker->Timed());
    EXPECT_EQ(Take(), (Lines{"a 0", "timed start"}));
    runtime.Step(0.03);
    EXPECT_EQ(Take(), (Lines{"a 1"}));
    runtime.Step(0.03);
    // Waits poll in the order they were made: the delay is older than a's second frame wait.
    EXPECT_EQ(Take(), (Lines{"timed end", "a 2"}));
    // Disabling the component leaves its routines running.
    blinker->SetEnabled(false);
    runtime.Step();
    EXPECT_EQ(Take(), (Lines{"a 3"}));
    EXPECT_TRUE(cycle.IsRunning());
}

TEST_F(RoutineTest, StoppedRoutinesLoseTheirFramesWithoutResuming) {
    struct Case {
        std::string how;
        Lines expected;
    };
    const Case cases[] = {
        {"deactivate", {"a gone", "b gone"}},
        // Destruction waits for the end of the frame, so both still step once.
        {"destroy", {"a 2", "b 2", "a gone", "b gone"}},
        {"stop one", {"a gone", "b 2", "b 3"}},
        // Stopping from inside: the other routine at once, the caller when it next waits.
        {"stop itself", {"a 2", "b gone", "a gone"}},
    };
    for (const auto& c : cases) {
        object = GameObject::Create("Blinker");
        blinker = object->AddComponent<Blinker>();
        auto first = blinker->StartRoutine(blinker->Cycle("a", c.how == "stop itself"));
        blinker->StartRoutine(blinker->Cycle("b"));
        runtime.Step();
        Take();
        if (c.how == "deactivate") object->SetActive(false);
        if (c.how == "destroy") Object::Destroy(object);
        if (c.how == "stop one") blinker->StopRoutine(first);
        auto keep = blinker->KeepAlive<Blinker>();
        runtime.Step();
        runtime.Step();
        EXPECT_EQ(keep->log, c.expected) << c.how;
        EXPECT_FALSE(first.IsRunning()) << c.how;
    }
}

// A delay is polled through the routine: one stopped meanwhile is never resumed, even after the
// delay is over, and a cancelled one throws into the body at the next poll.
TEST_F(RoutineTest, ADelayOutlivedByItsStoppedRoutineResumesNothing) {
    CancellationTokenSource source;
    auto first = blinker->StartRoutine(blinker->DelayedLoop("a", CancellationToken::None()));
    blinker->StartRoutine(blinker->DelayedLoop("b", source.Token()));
    runtime.Step(0.03);
    runtime.Step(0.03);
    EXPECT_EQ(Take(), (Lines{"a 0", "b 0"}));
    blinker->StopRoutine(first);
    EXPECT_EQ(Take(), (Lines{"a gone"}));
    source.Cancel();
    runtime.Step(0.01);
    EXPECT_EQ(Take(), (Lines{"b cancelled", "b gone"}));
    for (int i = 0; i < 5; ++i) runtime.Step(0.03);
    EXPECT_TRUE(Take().empty());
    blinker->StartRoutine(blinker->DelayedLoop("c", CancellationToken::None()));
    runtime.Step(0.03);
    runtime.Step(0.03);
    EXPECT_EQ(Take(), (Lines{"c 0"})) << "the component's next routine waits as the first did";
}

TEST_F(RoutineTest, NothingStartsOnAnInactiveObject) {
    object->SetActive(false);
    auto handle = blinker->StartRoutine(blinker->Cycle("a"));
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(capture.Count(LogType::Error), 1u);
}

}  // namespace quorvex::tests::RoutineTest

/*
 * Runs the rating request against a scripted review kit and checks the boolean it yields and how
 * far it got. Each case gets its own runtime, kit and service, starts the task, and steps frames
 * until it ends. A last test checks that memory profiling answers with empty stats.
 */
#include "App/Device/StoreRateService.h"

#include <memory>

#include <gtest/gtest.h>

#include "App/Device/MemoryProfilingService.h"
#include "platform/kits/device/StandInReview.h"
#include "platform/runtime/Runtime.h"

using namespace quorvex;

TEST(StoreRateService, YieldsWhetherTheReviewPromptCouldBeLaunched) {
    struct Case {
        const char* name;
        bool noReviewInfo;
        std::optional<std::string> requestError;
        std::optional<std::string> launchError;
        int32_t latencyFrames;
        bool cancelFirst;
        bool expected;
        // Counts calls to the kit: 1 when the flow stops after asking for review information, 2
        // when it also tries the launch.
        size_t calls;
    } cases[] = {
        {"granted", false, {}, {}, 2, false, true, 2},
        {"no review information", true, {}, {}, 2, false, false, 1},
        {"request failed", false, "Play Store not found", {}, 1, false, false, 1},
        {"launch fails at once", false, {}, "Invalid request", 0, false, false, 2},
        {"cancelled before the request is done", false, {}, {}, 3, true, false, 1},
    };
    for (const auto& c : cases) {
        platform::Runtime runtime;
        platform::StandInReview::Script script;
        script.noReviewInfo = c.noReviewInfo;
        script.requestError = c.requestError;
        script.launchError = c.launchError;
        script.latencyFrames = c.latencyFrames;
        auto kit = std::make_shared<platform::StandInReview>(script);
        StoreRateService service(kit);
        platform::CancellationTokenSource cancel;
        auto task = static_cast<platform::IRequestHandler<RateUsRequest, RateUsResponse>&>(service)
                        .Invoke({cancel.Token()})
                        .sendStoreRateTask;
        // Cancelling after Invoke catches the request while it is still waiting out its 3 frames;
        // the task then yields false instead of throwing.
        if (c.cancelFirst) cancel.Cancel();
        // The limit of 10 frames exceeds the longest latency of 3, so a task that never ends fails
        // the assertion below instead of hanging the test.
        runtime.RunUntil([&] { return task.IsCompleted(); }, 10);
        ASSERT_TRUE(task.IsCompleted()) << c.name;
        EXPECT_EQ(task.GetResult(), c.expected) << c.name;
        EXPECT_EQ(kit->calls().size(), c.calls) << c.name;
    }
}

TEST(MemoryProfilingService, AnswersWithNoFigures) {
    MemoryProfilingService service;
    EXPECT_TRUE(service.Invoke({}).stats.empty());
}

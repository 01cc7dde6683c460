/*
 * Checks what happens when handlers change an event's subscriptions during a call, and when a
 * Subscription is disposed repeatedly or after its event is destroyed.
 */
#include "platform/core/Event.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(Event, SnapshotSkipsDisposedAndMissesAdded) {
    Event<int> event;
    std::vector<std::string> calls;
    Subscription second;
    Subscription late;
    Subscription first = event.Subscribe([&](int v) {
        calls.push_back("first " + std::to_string(v));
        second.Dispose();  // not yet reached: skipped
        first.Dispose();   // disposing itself mid-call is safe
        late = event.Subscribe([&](int) { calls.push_back("late"); });
    });
    second = event.Subscribe([&](int) { calls.push_back("second"); });
    event.Invoke(1);
    // Only the handler added during the first call is left by now, so this call adds "late" and
    // nothing else.
    event.Invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "late"}));
}

TEST(Event, DisposeIsIdempotentAndOutlivesTheEvent) {
    Subscription sub;
    {
        Event<> event;
        int count = 0;
        sub = event.Subscribe([&] { ++count; });
        event.Invoke();
        sub.Dispose();
        sub.Dispose();
        event.Invoke();
        EXPECT_EQ(count, 1);
        // This subscription is still active when the block ends and destroys the event.
        sub = event.Subscribe([] {});
    }
    sub.Dispose();  // the event is gone: nothing to do, nothing to crash
    EXPECT_FALSE(sub.IsActive());
}

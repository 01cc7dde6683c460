/*
 * Checks that cancelling a lifetime token during disposal aborts a web request at once, while the
 * coroutines waiting for it resume only in the next frame, or not at all if the runtime ends
 * first. The transport holds its answer back far longer than the tests run, so an ending can come
 * only from the cancellation. Coroutines and disposal write to one log, whose order and frame
 * numbers show when each part ran.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/tasks/Tasks.h"
#include "platform/web/FakeTransport.h"
#include "platform/web/WebRequest.h"

using namespace platform;

namespace quorvex::tests::CancelInDisposeTest {

namespace {

struct CancelInDisposeTest : ::testing::Test {
    std::shared_ptr<FakeTransport> fake = std::make_shared<FakeTransport>();
    void SetUp() override {
        WebRequest::SetTransport(fake);
        FakeTransport::Response slow;
        slow.body = "late";
        slow.delayFrames = 100;
        fake->Script("GET", "http://svc/slow", slow);
    }
    // The transport is set for the whole class, not for one request, so it is taken back after
    // each test.
    void TearDown() override { WebRequest::SetTransport(nullptr); }
};

// Owns a request and the lifetime token its coroutines wait with; disposal cancels that token.
class Owner {
public:
    // The log is kept by reference and must outlive the owner and its coroutines.
    explicit Owner(std::vector<std::string>& log) : _log(log), _request(WebRequest::Get("http://svc/slow")) {}

    void Dispose() {
        _log.push_back("dispose begins");
        // The two entries bracket the cancellation: a coroutine resumed from inside it would write
        // its line between them.
        _lifetime.Cancel();
        _log.push_back("dispose ends");
    }

    // Name and task are taken by value, so they live in the coroutine's own frame after the
    // caller's temporaries are gone. The owner is reached through its pointer and must outlive the
    // wait.
    Task<> Await(std::string name, Task<> wait) {
        try {
            co_await wait;
            _log.push_back(name + " succeeded@" + std::to_string(Runtime::Current().frameCount()));
        } catch (const OperationCanceledException&) {
            // The cancellation ends here, so the outer task completes normally and the outcome is
            // read from the log.
            _log.push_back(name + " canceled@" + std::to_string(Runtime::Current().frameCount()));
        }
    }

    WebRequest& request() { return _request; }
    CancellationToken lifetime() const { return _lifetime.Token(); }

private:
    std::vector<std::string>& _log;
    WebRequest _request;
    CancellationTokenSource _lifetime;
};

}  // namespace

TEST_F(CancelInDisposeTest, TheAwaitingCoroutineResumesOnlyInTheNextFrameAfterTheDisposal) {
    struct Case {
        const char* name;
        bool followerWithToken;  // else the sender itself waits with the lifetime token
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"sender", false, {"dispose begins", "dispose ends", "send canceled@3"}},
        // A caller that joined a sent request aborts it for everyone; the sender, which had no
        // token, ends normally with the aborted result.
        {"follower", true, {"dispose begins", "dispose ends", "body canceled@3", "send succeeded@3"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh runtime for each case restarts the frame count, which the expected "@3" depends
        // on. It is declared before the owner and the tasks, so it is destroyed after them.
        Runtime runtime;
        std::vector<std::string> log;
        Owner owner(log);
        Task<> send, body;
        if (c.followerWithToken) {
            send = owner.Await("send", owner.request().SendWebRequest());
            // The request is already sent at this point; this call joins it, and it alone carries
            // the token.
            body = owner.Await("body", Task<>(owner.request().AwaitBodyBytes(owner.lifetime())));
        } else {
            send = owner.Await("send", owner.request().SendWebRequest(owner.lifetime()));
        }
        bool disposeThisFrame = false;
        auto destruction = runtime.AddDestructionHook([&] {
            // The flag makes the disposal happen once, in the frame the test picks.
            if (!disposeThisFrame) return false;
            disposeThisFrame = false;
            owner.Dispose();
            // Aborted inside the callback, yet nobody was resumed from inside Cancel.
            EXPECT_EQ(owner.request().error(), "Request aborted");
            EXPECT_EQ(fake->InFlightCount(), 0u);
            EXPECT_FALSE(send.IsCompleted());
            return true;
        });
        // The first frame passes without disposal, the second disposes and the third delivers the
        // resumption, hence frame 3 in the log.
        runtime.Step();
        disposeThisFrame = true;
        runtime.Step();
        EXPECT_EQ(log, (std::vector<std::string>{"dispose begins", "dispose ends"}));
        runtime.Step();
        EXPECT_EQ(log, c.expected);
        EXPECT_TRUE(send.IsCompleted());
    }
}

TEST_F(CancelInDisposeTest, ARuntimeEndingBeforeTheDeliveryResumesNothing) {
    bool resumed = false;
    std::vector<std::string> log;
    // Declared outside the block so that the owner, and the request in it, outlive the runtime.
    std::optional<Owner> owner;
    {
        Runtime runtime;
        owner.emplace(log);
        // The captures live in the lambda object, not in the coroutine frame, so the lambda is
        // kept in a variable that outlives the task.
        auto waiter = [&]() -> Task<> {
            co_await owner->request().SendWebRequest(owner->lifetime());
            resumed = true;
        };
        auto task = waiter();
        runtime.Step();
        // No step follows, so the resumption is still pending when the runtime ends with the
        // block.
        owner->Dispose();
    }
    owner.reset();
    EXPECT_FALSE(resumed);
    // A count of zero shows that the suspended coroutine's frame was destroyed, not merely left
    // unresumed.
    EXPECT_EQ(detail::LiveFrameCount(), 0u);
}

}  // namespace quorvex::tests::CancelInDisposeTest

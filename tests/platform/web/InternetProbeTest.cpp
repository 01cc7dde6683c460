/*
 * Runs the connection probe against local servers and special settings, and checks both its answer
 * and that it answers in time.
 */
#include "platform/web/InternetProbe.h"

#include <gtest/gtest.h>

#include "platform/web/LoopbackServer.h"

using namespace platform;

TEST(InternetProbe, AnyFailureMeansNoConnection) {
    LoopbackServer server;
    server.Route("GET", "/", LoopbackResponse::Of(200));
    server.Route("GET", "/down", LoopbackResponse::Of(503));
    auto stall = LoopbackResponse::Of(200);
    stall.stall = std::chrono::seconds(5);
    server.Route("GET", "/stall", stall);
    LoopbackServer closed;
    const std::string closedAddress = closed.Url("/");
    // The address is taken while the server runs; stopping it then leaves an address where nothing
    // listens.
    closed.Stop();

    struct Case {
        InternetProbeSettings settings;
        bool connected;
    };
    // An empty address counts as connected, and forcing offline overrides even an address that
    // answers.
    const Case cases[] = {
        {{"", false}, true},
        {{"", true}, false},
        {{server.Url("/"), false}, true},
        {{server.Url("/"), true}, false},
        {{server.Url("/down"), false}, false},
        {{server.Url("/stall"), false}, false},
        {{closedAddress, false}, false},
        {{"file:///etc/hostname", false}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.settings.address + (c.settings.forceOffline ? " offline" : ""));
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(InternetProbe(c.settings).Check(1), c.connected);
        // The stalling route waits five seconds, so an answer within three shows that the probe
        // gave up by itself.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
    }
}

#include "platform/web/LoopbackServer.h"

#include <gtest/gtest.h>

#include "platform/web/InternetProbe.h"

using namespace platform;

TEST(LoopbackServer, RoutesByMethodAndPrefixAndStopsWhenItsLifetimeEnds) {
    LoopbackServer server(std::chrono::seconds(1));
    server.Route("GET", "/db/*", [](const LoopbackRequest& r) { return LoopbackResponse::Of(200, r.path); });
    server.Route("PUT", "/db/*", LoopbackResponse::Of(405));
    EXPECT_TRUE(InternetProbe({server.Url("/db/a/b?x=1"), false}).Check(1));
    EXPECT_FALSE(InternetProbe({server.Url("/other"), false}).Check(1));
    const auto received = server.Received();
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0].method, "HEAD");
    EXPECT_EQ(received[0].path, "/db/a/b");
    EXPECT_EQ(received[0].Param("x"), "1");

    for (int i = 0; i < 300 && server.IsRunning(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_FALSE(server.IsRunning());
    EXPECT_FALSE(InternetProbe({server.Url("/db/a"), false}).Check(1));
}

#include "platform/web/LoopbackServer.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/web/InternetProbe.h"
#include "support/RawHttpClient.h"

using namespace platform;
namespace quorvex::tests::LoopbackServerTest {

using testsupport::RawHttpClient;

namespace {

// A bounded server as the long-lived ones are set up.
struct BoundedServer {
    static constexpr size_t maxBody = 64u << 10;
    LoopbackServer server{std::chrono::seconds(60)};
    BoundedServer() {
        server.SetLimits(maxBody, 16);
        server.Route("*", "/*", [](const LoopbackRequest& r) { return LoopbackResponse::Of(200, "took " + std::to_string(r.body.size())); });
    }
    std::string StatusOf(const std::string& request) {
        RawHttpClient client(server.port());
        client.Send(request);
        return client.Status();
    }
};

// A body bound far above what a socket's buffers take, so that bytes sent tell a request read up
// to the bound from one refused at its start.
constexpr size_t largeBound = 32u << 20;
constexpr size_t refusedEarly = 16u << 20;

}  // namespace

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

// A client may send any number of headers or an endless line: the server reads up to its bound,
// answers 431 there and serves the next client, holding none of it.
TEST(LoopbackServer, AFloodOfHeadersIsRefusedAtTheBound) {
    BoundedServer bounded;
    struct Flood {
        const char* what;
        std::function<std::string(size_t)> piece;
    };
    const Flood floods[] = {
        {"many short headers", [](size_t i) { return "X-Flood-" + std::to_string(i) + ": v\r\n"; }},
        {"a few headers past the line count", [](size_t i) { return i < LoopbackServer::maxHeaderLines + 1 ? "X-A: b\r\n" : "\r\n"; }},
        {"one endless header line", [](size_t) { return std::string(4096, 'a'); }},
        {"an endless request line", [](size_t) { return std::string(4096, '/'); }},
    };
    for (const Flood& flood : floods) {
        SCOPED_TRACE(flood.what);
        RawHttpClient client(bounded.server.port());
        ASSERT_TRUE(client.connected());
        client.Send(std::string(flood.what) == std::string("an endless request line") ? "GET /" : "GET /x HTTP/1.1\r\nHost: a\r\n");
        const size_t sent = client.Flood(flood.piece, 32u << 20);
        client.Send("\r\n\r\n");
        EXPECT_EQ(client.Status(), "HTTP/1.1 431");
        EXPECT_LT(sent, 32u << 20);
    }
    EXPECT_EQ(bounded.server.ReceivedCount(), 0u);
    EXPECT_EQ(bounded.StatusOf("GET /x HTTP/1.1\r\nHost: a\r\nX-A: b\r\n\r\n"), "HTTP/1.1 200");
}

// A body past the bound is refused as soon as it shows: declared, or as it arrives in chunks, or
// in a form whose size on the wire says nothing of its size.
TEST(LoopbackServer, ABodyPastTheBoundIsRefusedBeforeItIsReadWhole) {
    BoundedServer bounded;
    const std::string chunk = std::string(8192, 'x');
    const auto chunked = [&](size_t) { return "2000\r\n" + chunk + "\r\n"; };
    const auto tinyChunks = [](size_t) { return std::string("1\r\nx\r\n"); };
    struct Body {
        const char* what;
        std::string head;
        std::function<std::string(size_t)> piece;
        const char* status;
    };
    const Body bodies[] = {
        {"a chunked body", "PUT /x HTTP/1.1\r\nHost: a\r\nTransfer-Encoding: chunked\r\n\r\n", chunked, "HTTP/1.1 413"},
        {"a body of one-byte chunks", "POST /x HTTP/1.1\r\nHost: a\r\nTransfer-Encoding: chunked\r\n\r\n", tinyChunks, "HTTP/1.1 413"},
        {"a declared length past the bound", "PUT /x HTTP/1.1\r\nHost: a\r\nContent-Length: 99999999999\r\n\r\n", chunked, "HTTP/1.1 413"},
        {"a compressed body", "POST /x HTTP/1.1\r\nHost: a\r\nContent-Encoding: gzip\r\nContent-Length: 10\r\n\r\n", chunked, "HTTP/1.1 415"},
    };
    for (const Body& body : bodies) {
        SCOPED_TRACE(body.what);
        RawHttpClient client(bounded.server.port());
        client.Send(body.head);
        const size_t sent = client.Flood(body.piece, 32u << 20);
        client.Send("0\r\n\r\n");
        EXPECT_EQ(client.Status(), body.status);
        EXPECT_LT(sent, 32u << 20);
    }
    EXPECT_EQ(bounded.server.ReceivedCount(), 0u);
    const std::string within(BoundedServer::maxBody, 'y');
    EXPECT_EQ(bounded.StatusOf("PUT /x HTTP/1.1\r\nHost: a\r\nTransfer-Encoding: chunked\r\n\r\n10000\r\n" + within + "\r\n0\r\n\r\n"),
              "HTTP/1.1 200");
    ASSERT_EQ(bounded.server.Received().size(), 1u);
    EXPECT_EQ(bounded.server.Received()[0].body.size(), LoopbackServer::defaultKeptBodyBytes);
}

// A chunk's size line is held whole while it is read, so it has a bound of its own, far below the
// body's: a line that never ends (digits, or an extension) is refused once past it, whatever the
// body's bound, and a body of ordinary chunks of that bound still goes through.
TEST(LoopbackServer, AnEndlessChunkSizeLineIsRefusedAtItsOwnBound) {
    LoopbackServer server(std::chrono::seconds(60));
    server.SetLimits(largeBound, 16);
    server.Route("PUT", "/*",
                 [](const LoopbackRequest& r) { return LoopbackResponse::Of(200, std::to_string(r.body.size())); });
    const std::string head = "PUT /x HTTP/1.1\r\nHost: a\r\nTransfer-Encoding: chunked\r\n\r\n";
    struct Line {
        const char* what;
        std::string start;
        char filler;
    };
    const Line lines[] = {{"an endless extension", "10;ext=", 'e'}, {"endless size digits", "", '0'}};
    for (const Line& line : lines) {
        SCOPED_TRACE(line.what);
        RawHttpClient client(server.port());
        client.Send(head + line.start);
        const std::string piece(4096, line.filler);
        const size_t sent = client.Flood([&](size_t) { return piece; }, 4 * largeBound);
        EXPECT_EQ(client.Status(), "HTTP/1.1 413");
        EXPECT_LT(sent, refusedEarly);
    }
    RawHttpClient client(server.port());
    const std::string chunk(1u << 20, 'y');
    std::string body = head;
    for (int i = 0; i < 8; ++i) body += "100000;part=" + std::to_string(i) + "\r\n" + chunk + "\r\n";
    client.Send(body + "0\r\n\r\n");
    EXPECT_EQ(client.Answer().substr(0, 12), "HTTP/1.1 200");
}

// The library takes a body with the method PRI (HTTP/2's preface, which this server does not
// speak) whole, outside the bounded body reader: such a request is refused before its body, with
// any length, chunked or read to the close, and the server serves the next one.
TEST(LoopbackServer, ARequestWithTheHttp2PrefaceMethodIsRefusedBeforeItsBody) {
    LoopbackServer server(std::chrono::seconds(60));
    server.SetLimits(largeBound, 16);
    server.Route("*", "/*", LoopbackResponse::Of(200, "took"));
    const std::string chunk = "1000\r\n" + std::string(4096, 'p') + "\r\n";
    const char* heads[] = {
        "PRI /x HTTP/1.1\r\nHost: a\r\nTransfer-Encoding: chunked\r\n\r\n",
        "PRI /x HTTP/1.1\r\nHost: a\r\n\r\n",
    };
    for (const char* head : heads) {
        SCOPED_TRACE(head);
        RawHttpClient client(server.port());
        client.Send(head);
        const size_t sent = client.Flood([&](size_t) { return chunk; }, 4 * largeBound);
        EXPECT_EQ(client.Status(), "HTTP/1.1 501");
        EXPECT_LT(sent, refusedEarly);
    }
    EXPECT_EQ(server.ReceivedCount(), 0u);
    RawHttpClient client(server.port());
    client.Send("PUT /x HTTP/1.1\r\nHost: a\r\nTransfer-Encoding: chunked\r\n\r\n" + chunk + "0\r\n\r\n");
    EXPECT_EQ(client.Status(), "HTTP/1.1 200");
}

// Connections that hold a server's every thread and its waiting room leave the next one refused at
// once, not waiting; once they go, the server serves again.
TEST(LoopbackServer, ConnectionsPastTheBoundAreRefusedAtOnce) {
    BoundedServer bounded;
    std::vector<std::unique_ptr<RawHttpClient>> idle;
    for (size_t i = 0; i < 2 * LoopbackServer::maxConnections; ++i) {
        idle.push_back(std::make_unique<RawHttpClient>(bounded.server.port()));
        idle.back()->Send("GET /x HTTP/1.1\r\n");
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    RawHttpClient extra(bounded.server.port(), 2000);
    extra.Send("GET /x HTTP/1.1\r\nHost: a\r\n\r\n");
    EXPECT_EQ(extra.Status(), "HTTP/1.1 503");
    idle.clear();
    std::string status;
    for (int i = 0; i < 50 && status != "HTTP/1.1 200"; ++i) {
        status = bounded.StatusOf("GET /x HTTP/1.1\r\nHost: a\r\n\r\n");
        if (status != "HTTP/1.1 200") std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    EXPECT_EQ(status, "HTTP/1.1 200");
}

// Bodies being read at once share a memory budget of twice the bound: the one that would go past
// it is refused at once, the others go on and are served.
TEST(LoopbackServer, BodiesReadAtOnceAreHeldWithinABudget) {
    constexpr size_t bound = 4u << 20;
    LoopbackServer server(std::chrono::seconds(60));
    server.SetLimits(bound, 16);
    server.Route("PUT", "/*", [](const LoopbackRequest& r) { return LoopbackResponse::Of(200, std::to_string(r.body.size())); });
    constexpr size_t size = 3u << 20;
    const std::string head = "PUT /x HTTP/1.1\r\nHost: a\r\nContent-Length: " + std::to_string(size) + "\r\n\r\n";
    const std::string allButOne(size - 1, 'b');
    std::vector<std::unique_ptr<RawHttpClient>> clients;
    for (int i = 0; i < 2; ++i) {
        clients.push_back(std::make_unique<RawHttpClient>(server.port()));
        ASSERT_TRUE(clients.back()->Send(head + allButOne));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    RawHttpClient third(server.port());
    third.Send(head + allButOne + "b");
    EXPECT_EQ(third.Status(), "HTTP/1.1 503");
    for (auto& client : clients) {
        client->Send("b");
        EXPECT_EQ(client->Status(), "HTTP/1.1 200");
    }
    EXPECT_EQ(server.ReceivedCount(), 2u);
}

}  // namespace quorvex::tests::LoopbackServerTest

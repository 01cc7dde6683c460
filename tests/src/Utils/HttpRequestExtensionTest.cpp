/*
 * Checks that a raw payload replaces the body a request was created with and sets its content
 * type, by sending it through a fake transport.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/Runtime.h"
#include "platform/web/FakeTransport.h"
#include "platform/web/WebRequest.h"
#include "Utils/HttpRequestExtension.h"

using namespace quorvex;

TEST(HttpRequestExtension, RawPayloadGoesOutAsOctetStream) {
    platform::Runtime runtime;
    auto transport = std::make_shared<platform::FakeTransport>();
    platform::WebRequest::SetTransport(transport);
    transport->Script("PUT", "http://127.0.0.1/time/report", {});

    auto request = platform::WebRequest::Put("http://127.0.0.1/time/report", std::string_view("replaced"));
    HttpRequestExtension::SetRawPayload(request, {0x00, 0x01, 0xFF});
    auto sending = request.SendWebRequest();
    runtime.RunUntil([&] { return sending.IsCompleted(); }, 10);
    // The transport is global, so it is removed before the assertions, one of which can leave the
    // test early.
    platform::WebRequest::SetTransport(nullptr);

    ASSERT_EQ(transport->sent().size(), 1u);
    // The explicit length is needed because the first byte is zero and would end a plain literal.
    EXPECT_EQ(transport->sent()[0].body, std::string("\x00\x01\xFF", 3));
    EXPECT_EQ(request.GetRequestHeader("content-type"), "application/octet-stream");
}

/*
 * Checks message brokers and request handlers as they are resolved from containers. AddBroker
 * registers a message type in a container; publishers and subscribers resolved there, or in a
 * child without a broker of its own, meet at that broker. Delivery is synchronous, so the tests
 * read their counters and lists right after Publish returns. The request handler test covers the
 * one-to-one counterpart, where a call returns a value.
 */
#include "platform/messaging/AddBroker.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/di/Container.h"
#include "platform/messaging/IRequestHandler.h"

using namespace platform;

namespace quorvex::tests::BrokerTest {

namespace {

struct Ping {
    int value;
};
struct Pong {
    std::string text;
};

}  // namespace

TEST(Broker, NearestBrokerWins) {
    auto root = Container::Build([](ContainerBuilder& b) { AddBroker<Ping>(b); });
    auto game = Container::Build([](ContainerBuilder& b) { AddBroker<Ping>(b); }, root);
    // Registers nothing itself, so its lookups climb to the nearest parent holding a broker, which
    // is the game and not the root.
    auto level = Container::Build(nullptr, game);
    int rootHeard = 0, gameHeard = 0;
    auto s1 = root->Resolve<ISubscriber<Ping>>()->Subscribe([&](const Ping&) { ++rootHeard; });
    auto s2 = level->Resolve<ISubscriber<Ping>>()->Subscribe([&](const Ping&) { ++gameHeard; });
    level->Resolve<IPublisher<Ping>>()->Publish({1});
    EXPECT_EQ(rootHeard, 0);
    EXPECT_EQ(gameHeard, 1);
}

TEST(Broker, NestedPublishFinishesFirstAndDisposedSubscribersAreSkipped) {
    auto root = Container::Build([](ContainerBuilder& b) {
        AddBroker<Ping>(b);
        AddBroker<Pong>(b);
    });
    auto pings = root->Resolve<IPublisher<Ping>>();
    auto pongs = root->Resolve<IPublisher<Pong>>();
    std::vector<std::string> heard;
    // Declared before the handlers so that the first one can capture them by reference and change
    // them in the middle of a publish.
    Subscription skipped;
    Subscription added;
    auto onPong = root->Resolve<ISubscriber<Pong>>()->Subscribe([&](const Pong& p) { heard.push_back(p.text); });
    auto first = root->Resolve<ISubscriber<Ping>>()->Subscribe([&](const Ping& p) {
        heard.push_back("ping " + std::to_string(p.value));
        pongs->Publish({"nested"});
        // This subscriber is registered after the running one and has not been reached yet, so the
        // disposal must count within the same publish.
        skipped.Dispose();
        // Joining during a publish does not deliver the message in progress; "added" would be
        // heard from the next one on.
        added = root->Resolve<ISubscriber<Ping>>()->Subscribe([&](const Ping&) { heard.push_back("added"); });
    });
    skipped = root->Resolve<ISubscriber<Ping>>()->Subscribe([&](const Ping&) { heard.push_back("skipped"); });
    pings->Publish({1});
    EXPECT_EQ(heard, (std::vector<std::string>{"ping 1", "nested"}));
}

TEST(Broker, ASubscribersExceptionReachesThePublisher) {
    auto root = Container::Build([](ContainerBuilder& b) { AddBroker<Ping>(b); });
    bool later = false;
    auto s1 = root->Resolve<ISubscriber<Ping>>()->Subscribe([](const Ping&) { throw FormatException("bad data"); });
    auto s2 = root->Resolve<ISubscriber<Ping>>()->Subscribe([&](const Ping&) { later = true; });
    EXPECT_THROW(root->Resolve<IPublisher<Ping>>()->Publish({1}), FormatException);
    // The throw ends the delivery, so the subscriber registered after it hears nothing.
    EXPECT_FALSE(later);
}

TEST(Broker, ASubscriptionEndsWithTheScopeItWasMadeIn) {
    // The counter lives in a game scope but listens to the root broker: after the game scope is
    // rebuilt, one message must be counted once.
    auto root = Container::Build([](ContainerBuilder& b) { AddBroker<Ping>(b); });
    int count = 0;
    std::vector<Subscription> leaked;  // kept alive on purpose, as a forgetful service would
    for (int rebuild = 0; rebuild < 3; ++rebuild) {
        auto game = root->CreateNamedChild("Game", nullptr);
        leaked.push_back(game->Resolve<ISubscriber<Ping>>()->Subscribe([&](const Ping&) { ++count; }));
        // Disposing the scope has to end the subscription although its handle lives on in the
        // vector; otherwise the final publish would count 4 instead of 1.
        root->DisposeNamedChild("Game");
    }
    auto game = root->CreateNamedChild("Game", nullptr);
    auto live = game->Resolve<ISubscriber<Ping>>()->Subscribe([&](const Ping&) { ++count; });
    root->Resolve<IPublisher<Ping>>()->Publish({1});
    EXPECT_EQ(count, 1);
}

namespace {

// The two bases share the name Invoke and are told apart by the request type.
struct DeviceRequests : IRequestHandler<Ping, Pong>, IRequestHandler<Pong, Ping> {
    Pong Invoke(const Ping& request) override { return {std::to_string(request.value)}; }
    Ping Invoke(const Pong& request) override { return {static_cast<int>(request.text.size())}; }
};

}  // namespace

TEST(RequestHandler, OneObjectServesTwoRequestTypesAndAMissingOneIsDetectable) {
    auto root = Container::Build([](ContainerBuilder& b) {
        b.Register<DeviceRequests>(Lifetime::Singleton, [](IObjectResolver&) { return std::make_shared<DeviceRequests>(); })
            .As<IRequestHandler<Ping, Pong>, IRequestHandler<Pong, Ping>>();
    });
    auto pingHandler = root->Resolve<IRequestHandler<Ping, Pong>>();
    auto pongHandler = root->Resolve<IRequestHandler<Pong, Ping>>();
    EXPECT_EQ(pingHandler->Invoke({42}).text, "42");
    EXPECT_EQ(pongHandler->Invoke({"abc"}).value, 3);
    // The two interface pointers have different types, so both are cast back to the concrete class
    // to prove they lead to one object.
    EXPECT_EQ(dynamic_cast<DeviceRequests*>(pingHandler.get()), dynamic_cast<DeviceRequests*>(pongHandler.get()));
    // TryResolve reports an unregistered pair as null, so a caller can test for it.
    EXPECT_EQ((root->TryResolve<IRequestHandler<Ping, Ping>>()), nullptr);
}

}  // namespace quorvex::tests::BrokerTest

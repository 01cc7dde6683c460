#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Event.h"
#include "platform/di/EntryPoints.h"
#include "platform/messaging/IPublisher.h"
#include "platform/messaging/ISubscriber.h"

namespace platform {

// The one broker of message type T in a scope. Delivery runs over a snapshot: a handler added
// during a delivery misses it, one disposed and not yet reached is skipped, a nested publish
// finishes before the outer one goes on.
template <typename T>
class Broker final : public IPublisher<T>, public ISubscriber<T>, public IDisposable {
public:
    void Publish(const T& message) override { _handlers.Invoke(message); }
    Subscription Subscribe(std::function<void(const T&)> handler) override {
        return _handlers.Subscribe(std::move(handler));
    }
    // The scope is going: its subscribers hear no more.
    void Dispose() override { _handlers.Clear(); }
    size_t SubscriberCount() const { return _handlers.Count(); }

private:
    Event<const T&> _handlers;
};

// What a scope hands out as ISubscriber<T>: it subscribes to the nearest broker and ends every
// subscription made through it when its own scope is disposed, even if the broker lives on in an
// ancestor scope.
template <typename T>
class ScopedSubscriber final : public ISubscriber<T>, public IDisposable {
public:
    explicit ScopedSubscriber(std::shared_ptr<Broker<T>> broker) : _broker(std::move(broker)) {}

    Subscription Subscribe(std::function<void(const T&)> handler) override {
        auto inner = std::make_shared<Subscription>(_broker->Subscribe(std::move(handler)));
        std::erase_if(_live, [](auto& w) { return w.expired(); });
        _live.push_back(inner);
        return Subscription([inner] { inner->Dispose(); });
    }
    void Dispose() override {
        for (auto& weak : _live)
            if (auto inner = weak.lock()) inner->Dispose();
        _live.clear();
    }

private:
    std::shared_ptr<Broker<T>> _broker;
    std::vector<std::weak_ptr<Subscription>> _live;
};

}  // namespace platform

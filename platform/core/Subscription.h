#pragma once

#include <functional>
#include <utility>

namespace platform {

// Owns one registration (an event handler, a broker subscription, a token callback). Disposing
// it, explicitly or by destruction, removes the registration once; later disposals do nothing.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> dispose) : _dispose(std::move(dispose)) {}
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    Subscription(Subscription&& other) noexcept : _dispose(std::exchange(other._dispose, nullptr)) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Dispose();
            _dispose = std::exchange(other._dispose, nullptr);
        }
        return *this;
    }
    ~Subscription() { Dispose(); }

    void Dispose() {
        if (auto dispose = std::exchange(_dispose, nullptr)) dispose();
    }
    bool IsActive() const { return static_cast<bool>(_dispose); }

    // Lets the registration live on for the rest of its source's life.
    void Release() { _dispose = nullptr; }

private:
    std::function<void()> _dispose;
};

}  // namespace platform

#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Subscription.h"

namespace platform {

// A multicast event. Invoke calls the handlers in subscription order over a snapshot: a handler
// added during a call misses it, one disposed during a call and not yet reached is skipped.
template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() : _slots(std::make_shared<Slots>()) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    [[nodiscard]] Subscription Subscribe(Handler handler) {
        auto slot = std::make_shared<Slot>(Slot{std::move(handler), true});
        _slots->push_back(slot);
        std::weak_ptr<Slots> weakSlots = _slots;
        std::weak_ptr<Slot> weakSlot = slot;
        return Subscription([weakSlots, weakSlot] {
            auto slots = weakSlots.lock();
            auto s = weakSlot.lock();
            if (!s) return;
            s->alive = false;
            if (!slots) return;
            std::erase(*slots, s);
        });
    }

    void Invoke(Args... args) const {
        if (_slots->empty()) return;
        auto snapshot = *_slots;
        for (auto& slot : snapshot) {
            if (slot->alive) slot->handler(args...);
        }
    }

    size_t Count() const { return _slots->size(); }
    void Clear() {
        for (auto& slot : *_slots) slot->alive = false;
        _slots->clear();
    }

private:
    struct Slot {
        Handler handler;
        bool alive;
    };
    using Slots = std::vector<std::shared_ptr<Slot>>;
    std::shared_ptr<Slots> _slots;
};

}  // namespace platform

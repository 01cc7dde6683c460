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

    Event() : _list(std::make_shared<List>()) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    [[nodiscard]] Subscription Subscribe(Handler handler) {
        auto slot = std::make_shared<Slot>(Slot{std::move(handler), true});
        _list->Writable().push_back(slot);
        std::weak_ptr<List> weakList = _list;
        std::weak_ptr<Slot> weakSlot = slot;
        return Subscription([weakList, weakSlot] {
            auto list = weakList.lock();
            auto s = weakSlot.lock();
            if (!s) return;
            s->alive = false;
            if (!list) return;
            std::erase(list->Writable(), s);
        });
    }

    void Invoke(Args... args) const {
        if (_list->slots->empty()) return;
        // The snapshot shares the list; a change during the call copies it first.
        const std::shared_ptr<const Slots> snapshot = _list->slots;
        for (auto& slot : *snapshot) {
            if (slot->alive) slot->handler(args...);
        }
    }

    size_t Count() const { return _list->slots->size(); }
    void Clear() {
        for (auto& slot : *_list->slots) slot->alive = false;
        _list->Writable().clear();
    }

private:
    struct Slot {
        Handler handler;
        bool alive;
    };
    using Slots = std::vector<std::shared_ptr<Slot>>;
    // The handlers, shared with the calls running over them: a delivery allocates nothing.
    struct List {
        std::shared_ptr<Slots> slots = std::make_shared<Slots>();
        Slots& Writable() {
            if (slots.use_count() > 1) slots = std::make_shared<Slots>(*slots);
            return *slots;
        }
    };
    std::shared_ptr<List> _list;
};

}  // namespace platform

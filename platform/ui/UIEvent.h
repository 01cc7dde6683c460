/*
 * Implements an event as two lists: persistent calls, which are data naming a target and a method,
 * and run-time listeners, which are functions held with an id. Invoke turns its arguments into one
 * PersistentArgument for dynamic calls, then walks a snapshot of each list with Guard around each
 * call. The codecs at the end read the persistent list from content, remap its targets and visit
 * the objects it refers to; run-time listeners take no part in that.
 */
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "platform/log/Log.h"
#include "platform/scene/Fields.h"
#include "platform/ui/PersistentMethods.h"

namespace platform {

// An interface event with two kinds of listener: persistent ones from the template, copied with it
// and kept by RemoveAllListeners, and run-time ones added by code. Persistent listeners run first,
// then run-time ones, each in the order added; a listener's exception is logged and the rest run.
template <typename... Args>
class UIEvent {
public:
    using Listener = std::function<void(Args...)>;

    UIEvent() = default;
    // Run-time listeners stay with the original: a copy starts with none, and its ids begin again
    // at 1.
    UIEvent(const UIEvent& other) : _persistent(other._persistent) {}
    UIEvent& operator=(const UIEvent& other) {
        _persistent = other._persistent;
        // _nextId keeps its value, so an id handed out earlier cannot match a listener added
        // later.
        _listeners.clear();
        return *this;
    }

    // Returns an id for RemoveListener.
    int AddListener(Listener listener) {
        // Shared, so that a snapshot in Invoke still sees alive change after the entry has left
        // the list.
        _listeners.push_back(std::make_shared<Entry>(Entry{++_nextId, std::move(listener), true}));
        return _nextId;
    }
    bool RemoveListener(int id) {
        for (auto it = _listeners.begin(); it != _listeners.end(); ++it) {
            if ((*it)->id != id) continue;
            (*it)->alive = false;
            _listeners.erase(it);
            return true;
        }
        return false;
    }
    void RemoveAllListeners() {
        // Marked before clearing, so that an Invoke in progress skips those it has not reached.
        for (auto& entry : _listeners) entry->alive = false;
        _listeners.clear();
    }
    void AddPersistentListener(PersistentCall call) { _persistent.push_back(std::move(call)); }

    size_t listenerCount() const { return _listeners.size(); }
    size_t persistentListenerCount() const { return _persistent.size(); }
    std::vector<PersistentCall>& persistentCalls() { return _persistent; }
    const std::vector<PersistentCall>& persistentCalls() const { return _persistent; }

    void Invoke(Args... args) {
        const PersistentArgument eventArgument = ToArgument(args...);
        // A copy, because a call may change the persistent list and so invalidate the iteration.
        const auto persistent = _persistent;
        for (const auto& call : persistent) Guard([&] { PersistentMethods::Invoke(call, eventArgument); });
        // Taken after the persistent calls, so listeners they add run in this round; one added by
        // a run-time listener waits for the next Invoke.
        const auto listeners = _listeners;
        for (const auto& entry : listeners) {
            // The arguments are passed on without being moved, so later listeners still receive
            // their values.
            if (entry->alive) Guard([&] { entry->listener(args...); });
        }
    }

private:
    struct Entry {
        int id;
        Listener listener;
        bool alive;
    };

    template <typename F>
    static void Guard(F&& call) {
        try {
            call();
        } catch (...) {
            Log::LogException(std::current_exception());
        }
    }
    static PersistentArgument ToArgument() { return {}; }
    template <typename A>
    static PersistentArgument ToArgument(const A& a) {
        // The type must match exactly, with no conversion: an event carrying a Vector2 or a double
        // yields an empty argument, as does one with several values.
        if constexpr (std::is_same_v<A, bool> || std::is_same_v<A, int32_t> || std::is_same_v<A, float> ||
                      std::is_same_v<A, std::string>) {
            return a;
        } else {
            return {};
        }
    }
    template <typename A, typename B, typename... Rest>
    static PersistentArgument ToArgument(const A&, const B&, const Rest&...) {
        return {};
    }

    std::vector<PersistentCall> _persistent;
    std::vector<std::shared_ptr<Entry>> _listeners;
    int _nextId = 0;
};

// Persistent calls in content: [{"target": {"$ref": id}, "method": name, "argument"?: value,
// "dynamic"?: bool}].
template <>
struct FieldCodec<PersistentCall> {
    static constexpr FieldKind kind = FieldKind::Container;
    // Out of line: the argument is read with the JSON library itself.
    static void Read(const FixtureJson& json, PersistentCall& call, FixtureContext& context);
    static void Remap(PersistentCall& call, const ObjectRemap& remap) { FieldCodec<ObjectRef<Object>>::Remap(call.target, remap); }
    static void ForEachObject(const PersistentCall& call, const std::function<void(Object*)>& visit) {
        FieldCodec<ObjectRef<Object>>::ForEachObject(call.target, visit);
    }
};

// Treats an event as its list of persistent calls, so each operation passes straight to the
// vector's codec.
template <typename... Args>
struct FieldCodec<UIEvent<Args...>> {
    static constexpr FieldKind kind = FieldKind::Container;
    static void Read(const FixtureJson& json, UIEvent<Args...>& event, FixtureContext& context) {
        FieldCodec<std::vector<PersistentCall>>::Read(json, event.persistentCalls(), context);
    }
    static void Remap(UIEvent<Args...>& event, const ObjectRemap& remap) {
        FieldCodec<std::vector<PersistentCall>>::Remap(event.persistentCalls(), remap);
    }
    static void ForEachObject(const UIEvent<Args...>& event, const std::function<void(Object*)>& visit) {
        FieldCodec<std::vector<PersistentCall>>::ForEachObject(event.persistentCalls(), visit);
    }
};

}  // namespace platform

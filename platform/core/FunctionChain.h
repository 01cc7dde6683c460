#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace platform {

namespace detail {
inline uint64_t NextFunctionChainId() {
    static std::atomic<uint64_t> next{0};
    return ++next;
}
}  // namespace detail

// An ordered list of functions held as one value, for slots that several providers fill. Calling
// it runs every function in the order added, with the same arguments, and answers the last one's
// result; an empty chain answers a default value. Add returns an id that takes out exactly that
// function, also from copies made after the Add. A call runs over the functions present when it
// began, so a function may add or remove entries of the chain it runs in.
template <typename Signature>
class FunctionChain;

template <typename R, typename... Args>
class FunctionChain<R(Args...)> {
public:
    using Function = std::function<R(Args...)>;
    using Id = uint64_t;

    FunctionChain() = default;

    // An empty function is not added and answers id 0, which removes nothing.
    Id Add(Function function) {
        if (!function) return 0;
        Id id = detail::NextFunctionChainId();
        _entries.push_back(Entry{id, std::make_shared<const Function>(std::move(function))});
        return id;
    }
    bool Remove(Id id) {
        return std::erase_if(_entries, [id](const Entry& entry) { return entry.id == id; }) > 0;
    }
    void Clear() { _entries.clear(); }

    bool IsEmpty() const { return _entries.empty(); }
    size_t Count() const { return _entries.size(); }
    explicit operator bool() const { return !IsEmpty(); }

    R operator()(Args... args) const {
        auto snapshot = _entries;
        if constexpr (std::is_void_v<R>) {
            for (const auto& entry : snapshot) (*entry.function)(args...);
        } else {
            R result{};
            for (const auto& entry : snapshot) result = (*entry.function)(args...);
            return result;
        }
    }

private:
    struct Entry {
        Id id;
        std::shared_ptr<const Function> function;
    };
    std::vector<Entry> _entries;
};

}  // namespace platform

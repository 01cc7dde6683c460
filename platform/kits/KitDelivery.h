#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>

#include "platform/log/Log.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/Waits.h"

namespace platform {

// Where a kit's answers land: in the Begin step, a number of frames after the call, as a real
// kit's main-thread dispatch would deliver them. Zero frames answers inside the call.
class KitDelivery {
public:
    // Runs the callback later; its exceptions are logged, never thrown back at the frame.
    static void After(int32_t frames, std::function<void()> callback);

    // For callbacks that a kit raises on a thread of its own: runs on the main thread, in the next
    // frame's Begin step.
    static void FromAnyThread(std::function<void()> callback);

    // A task that yields produce()'s value (or its exception) after the frames.
    template <typename F>
    static auto Later(int32_t frames, F produce) -> Task<std::invoke_result_t<F>> {
        if (frames > 0) co_await DelayFrame(frames, Phase::Begin);
        if constexpr (std::is_void_v<std::invoke_result_t<F>>) {
            produce();
        } else {
            co_return produce();
        }
    }

    // A task that hands the target to fill() after the frames, unless the target is gone by then.
    template <typename T, typename F>
    static Task<> Fill(int32_t frames, const std::shared_ptr<T>& target, F fill) {
        return Later(frames, [target = std::weak_ptr<T>(target), fill = std::move(fill)] {
            if (auto alive = target.lock()) fill(*alive);
        });
    }
};

}  // namespace platform

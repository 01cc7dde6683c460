#pragma once

#include <functional>
#include <optional>
#include <utility>

#include "platform/core/Subscription.h"
#include "platform/messaging/ISubscriber.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/SuppressCancellationThrow.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/Waits.h"

#include "Messages/UI/Screens.h"

namespace quorvex {

// The pending input of a popup state. Message handlers only put an input in (the last one before
// the state reads it wins); the state polls the slot once per frame and takes it.
template <typename TInput>
class OneEventSlot {
public:
    using ClickMap = std::function<std::optional<TInput>(const ButtonClickedMessage&)>;

    void Set(TInput input) { _input = std::move(input); }
    void Clear() { _input.reset(); }
    bool HasInput() const { return _input.has_value(); }
    std::optional<TInput> Take() { return std::exchange(_input, std::nullopt); }

    // Fills the slot with the input map gives for each click; clicks it answers none for are ignored.
    [[nodiscard]] platform::Subscription SubscribeToButtons(platform::ISubscriber<ButtonClickedMessage>& clicks, ClickMap map) {
        return clicks.Subscribe([this, map = std::move(map)](const ButtonClickedMessage& click) {
            if (auto input = map(click)) Set(std::move(*input));
        });
    }

    // Waits, checking once per frame, until an input arrives and takes it; none when the wait is
    // cancelled first.
    platform::Task<std::optional<TInput>> WaitForInput(platform::CancellationToken token) {
        const bool cancelled =
            co_await platform::SuppressCancellationThrow(platform::WaitUntil([this] { return _input.has_value(); }, token));
        if (cancelled) co_return std::nullopt;
        co_return Take();
    }

private:
    std::optional<TInput> _input;
};

}  // namespace quorvex

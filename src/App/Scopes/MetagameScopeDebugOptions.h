#pragma once

// Built only where Rules::shouldEnableDebugger holds (it follows NDEBUG): a release build has
// no hub options, not merely unused ones.
#ifndef NDEBUG

#include <cstdint>
#include <memory>

#include "platform/devpanel/OptionContainer.h"
#include "platform/di/Container.h"
#include "platform/di/EntryPoints.h"

namespace quorvex {

// The hub's page of the developer panel: jump to any chapter, or ask for the rate-us popup.
// Services are resolved from the hub scope when an option runs.
class MetagameScopeDebugOptions final : public platform::OptionContainer, public platform::IDisposable {
public:
    static constexpr const char* PageName = "Metagame";

    explicit MetagameScopeDebugOptions(std::weak_ptr<platform::Container> container);

    void Dispose() override {}

    int32_t TargetChapter() const { return _targetChapter; }
    // A zero-based index: a negative one is refused and the previous one kept.
    void SetTargetChapter(int32_t targetChapter);
    // Sets the live and selected chapter to TargetChapter, queues the downloads of chapters 0 to
    // TargetChapter that are missing, then restarts the app flow, in that order.
    void SetCurrentChapter();
    void ShowRateUs();

private:
    std::shared_ptr<platform::Container> Container() const;

    std::weak_ptr<platform::Container> _container;
    int32_t _targetChapter = 0;
};

}  // namespace quorvex

#endif

#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Subscription.h"
#include "platform/devpanel/OptionContainer.h"

namespace platform {

// The in-game developer panel of debug builds. Headless, it lists its options and invokes them by
// name; shown or hidden is a state that tests read. Release builds have no panel: Instance() is
// null there and the game does not add its options.
class DeveloperPanel {
public:
#ifdef NDEBUG
    static constexpr bool available = false;
#else
    static constexpr bool available = true;
#endif

    struct Entry {
        std::string container;
        const DevOption* option;
        // "Category/Name", or "Name" without a category.
        std::string Path() const;
    };

    // The process's panel in a debug build, null in a release build.
    static DeveloperPanel* Instance();

    DeveloperPanel() = default;
    DeveloperPanel(const DeveloperPanel&) = delete;
    DeveloperPanel& operator=(const DeveloperPanel&) = delete;

    void Init() { _initialized = true; }
    bool isInitialized() const { return _initialized; }
    void Show() { _showing = true; }
    void Hide() { _showing = false; }
    bool isShowing() const { return _showing; }

    void AddOptionContainer(std::shared_ptr<OptionContainer> container);
    void RemoveOptionContainer(const std::shared_ptr<OptionContainer>& container);
    size_t ContainerCount() const { return _containers.size(); }

    // Containers in the order added; inside one, by sort order, then declaration order.
    std::vector<Entry> List() const;
    // By "Name" or "Category/Name". ArgumentException when nothing or more than one matches.
    DevOption& Find(std::string_view name);
    // "Name" presses a button or reads a value; "Name=Value" writes one. Yields the value after.
    std::string Invoke(std::string_view request);

    // Property names the containers announced, in order: what the panel refreshed.
    const std::vector<std::string>& refreshed() const { return _refreshed; }

private:
    struct Slot {
        std::shared_ptr<OptionContainer> container;
        Subscription changes;
    };
    std::vector<Slot> _containers;
    std::vector<std::string> _refreshed;
    bool _initialized = false;
    bool _showing = false;
};

}  // namespace platform

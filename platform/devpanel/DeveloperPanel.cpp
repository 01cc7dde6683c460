/*
 * Keeps the panel's option containers and turns text requests into calls on their options. Invoke
 * splits the request, Find searches the containers for the one option meant, and the option itself
 * parses, writes or presses. Listed entries and found options point into the containers, so adding
 * an option to a container can leave them dangling.
 */
#include "platform/devpanel/DeveloperPanel.h"

#include <algorithm>

#include "platform/Exceptions.h"

namespace platform {

std::string DeveloperPanel::Entry::Path() const {
    return option->category().empty() ? option->name() : option->category() + "/" + option->name();
}

DeveloperPanel* DeveloperPanel::Instance() {
    if constexpr (!available) {
        return nullptr;
    } else {
        // The panel is never deleted, so code that runs during static destruction can still reach
        // it.
        static auto* panel = new DeveloperPanel();
        return panel;
    }
}

void DeveloperPanel::AddOptionContainer(std::shared_ptr<OptionContainer> container) {
    if (!container) throw ArgumentNullException("container");
    // A container added twice would list its options twice and make every name in it ambiguous, so
    // the second call does nothing.
    for (const auto& slot : _containers) {
        if (slot.container == container) return;
    }
    Slot slot{container, container->PropertyChanged.Subscribe([this](const std::string& name) { _refreshed.push_back(name); })};
    _containers.push_back(std::move(slot));
}

void DeveloperPanel::RemoveOptionContainer(const std::shared_ptr<OptionContainer>& container) {
    std::erase_if(_containers, [&](const Slot& slot) { return slot.container == container; });
}

std::vector<DeveloperPanel::Entry> DeveloperPanel::List() const {
    std::vector<Entry> entries;
    for (const auto& slot : _containers) {
        std::vector<Entry> page;
        for (const auto& option : slot.container->options()) page.push_back({slot.container->name(), &option});
        // Stable, so orders 5, 0, 0 come out as the two zeros in declaration order and then the 5.
        std::stable_sort(page.begin(), page.end(),
                         [](const Entry& a, const Entry& b) { return a.option->sortOrder() < b.option->sortOrder(); });
        entries.insert(entries.end(), page.begin(), page.end());
    }
    return entries;
}

DevOption& DeveloperPanel::Find(std::string_view name) {
    const bool qualified = name.find('/') != std::string_view::npos;
    DevOption* found = nullptr;
    int matches = 0;
    for (auto& slot : _containers) {
        for (auto& option : slot.container->options()) {
            const bool match = qualified ? Entry{slot.container->name(), &option}.Path() == name : option.name() == name;
            if (!match) continue;
            found = &option;
            ++matches;
        }
    }
    if (matches == 0) throw ArgumentException("Unknown developer option '" + std::string(name) + "'.", "name");
    // "Volume" in both Audio and Voice throws, while "Audio/Volume" finds one.
    if (matches > 1)
        throw ArgumentException("Developer option '" + std::string(name) + "' is ambiguous; name it as Category/Name.", "name");
    return *found;
}

std::string DeveloperPanel::Invoke(std::string_view request) {
    const auto equals = request.find('=');
    DevOption& option = Find(request.substr(0, equals));
    if (equals != std::string_view::npos) {
        // The split is at the first '=', so "Name=a=b" writes "a=b" and "Name=" writes an empty
        // text, which number and Bool options refuse.
        option.SetText(request.substr(equals + 1));
    } else if (option.IsButton()) {
        option.Press();
    }
    return option.GetText();
}

}  // namespace platform

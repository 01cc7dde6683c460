/*
 * Adds options to a page, refusing a second one with the same category and name.
 */
#include "platform/devpanel/OptionContainer.h"

#include "platform/Exceptions.h"

namespace platform {

DevOption& OptionContainer::Add(DevOption option) {
    for (const auto& existing : _options) {
        if (existing.category() == option.category() && existing.name() == option.name())
            throw ArgumentException("Option '" + option.category() + "/" + option.name() + "' is already in '" + _name + "'.", "option");
    }
    _options.push_back(std::move(option));
    // The next Add may move the vector's elements, which ends this reference.
    return _options.back();
}

}  // namespace platform

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/devpanel/DevOption.h"

namespace platform {

// A page of developer options, in declaration order. It announces which property changed so the
// panel can refresh that entry; a container may derive from this and add its own options.
class OptionContainer {
public:
    explicit OptionContainer(std::string name) : _name(std::move(name)) {}
    virtual ~OptionContainer() = default;

    const std::string& name() const { return _name; }
    DevOption& Add(DevOption option);
    std::vector<DevOption>& options() { return _options; }
    const std::vector<DevOption>& options() const { return _options; }

    Event<std::string> PropertyChanged;
    void OnPropertyChanged(const std::string& propertyName) { PropertyChanged.Invoke(propertyName); }

private:
    std::string _name;
    std::vector<DevOption> _options;
};

}  // namespace platform

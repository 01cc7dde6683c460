#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/tasks/Task.h"

namespace platform {

enum class DevOptionKind : uint8_t { String, Int, Float, Bool, Enum, Button, Action };

const char* DevOptionKindName(DevOptionKind kind);

// One entry of the developer panel: an editable value read and written through its getter and
// setter, or a button. Headless, values travel as text.
class DevOption {
public:
    static DevOption Text(std::string category, std::string name, std::function<std::string()> get,
                          std::function<void(std::string)> set = nullptr);
    static DevOption Int(std::string category, std::string name, std::function<int32_t()> get,
                         std::function<void(int32_t)> set = nullptr);
    static DevOption Float(std::string category, std::string name, std::function<float()> get,
                           std::function<void(float)> set = nullptr);
    static DevOption Bool(std::string category, std::string name, std::function<bool()> get,
                          std::function<void(bool)> set = nullptr);
    // The value is one of the member names.
    static DevOption Enum(std::string category, std::string name, std::vector<std::string> names,
                          std::function<std::string()> get, std::function<void(std::string)> set = nullptr);
    static DevOption Button(std::string category, std::string name, std::function<void()> press);
    // A button whose work goes on in the background; a failure is logged.
    static DevOption Action(std::string category, std::string name, std::function<Task<>()> run);

    DevOption& WithDisplayName(std::string displayName);
    DevOption& WithSortOrder(int32_t sortOrder);

    const std::string& category() const { return _category; }
    const std::string& name() const { return _name; }
    const std::string& displayName() const { return _displayName.empty() ? _name : _displayName; }
    DevOptionKind kind() const { return _kind; }
    int32_t sortOrder() const { return _sortOrder; }
    const std::vector<std::string>& enumNames() const { return _enumNames; }
    bool IsButton() const { return _kind == DevOptionKind::Button || _kind == DevOptionKind::Action; }
    bool IsReadOnly() const { return !IsButton() && !_set; }

    // The value as text ("" for buttons).
    std::string GetText() const;
    // Parses the text by kind; ArgumentException for text of the wrong form, a read-only value or
    // a button.
    void SetText(std::string_view text);
    // Runs a button; ArgumentException for a value.
    void Press();

private:
    DevOption(std::string category, std::string name, DevOptionKind kind);

    std::string _category;
    std::string _name;
    std::string _displayName;
    DevOptionKind _kind;
    int32_t _sortOrder = 0;
    std::vector<std::string> _enumNames;
    std::function<std::string()> _get;
    std::function<void(std::string_view)> _set;
    std::function<void()> _press;
};

}  // namespace platform

/*
 * Builds developer options by wrapping typed getters and setters into text functions, so callers
 * handle strings whatever the kind. A factory runs the checking constructor, then fills either the
 * getter and setter or the press function; an empty setter leaves the option read-only. SetText
 * and Press test the kind, then call the stored function. The option holds no value of its own, so
 * GetText asks the getter anew on each call.
 */
#include "platform/devpanel/DevOption.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/Exceptions.h"
#include "platform/core/EnumNames.h"
#include "platform/log/Log.h"

namespace platform {
namespace {

// Without a precision, to_chars writes the shortest text that parses back to the same float, so
// 0.1f gives "0.1". It ignores the locale, and such text fits easily in 32 characters.
std::string FloatText(float value) {
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string Lowered(std::string_view text) {
    std::string out(text);
    // tolower is undefined for negative values, which a plain char can hold, so the parameter is
    // an unsigned char.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

}  // namespace

constexpr auto kDevOptionKindNames = MakeEnumNames<DevOptionKind>({
    {DevOptionKind::String, "string"}, {DevOptionKind::Int, "int"}, {DevOptionKind::Float, "float"},
    {DevOptionKind::Bool, "bool"}, {DevOptionKind::Enum, "enum"}, {DevOptionKind::Button, "button"},
    {DevOptionKind::Action, "action"}
});

const char* DevOptionKindName(DevOptionKind kind) { return kDevOptionKindNames.NameOr(kind, "unknown").data(); }

DevOption::DevOption(std::string category, std::string name, DevOptionKind kind)
    : _category(std::move(category)), _name(std::move(name)), _kind(kind) {
    // The checks read the members because the parameters have been moved from.
    if (_name.empty()) throw ArgumentException("A developer option needs a name.", "name");
    // DeveloperPanel splits a request at its first '=' and takes a '/' as the mark of a category,
    // so "Audio/Volume=3" would be misread if a name held either.
    if (_name.find_first_of("=/") != std::string::npos || _category.find_first_of("=/") != std::string::npos)
        throw ArgumentException("Developer option names cannot hold '=' or '/': '" + _category + "/" + _name + "'.", "name");
}

DevOption DevOption::Text(std::string category, std::string name, std::function<std::string()> get, std::function<void(std::string)> set) {
    DevOption option(std::move(category), std::move(name), DevOptionKind::String);
    option._get = std::move(get);
    // An empty setter must not be wrapped: the lambda would make _set non-empty, and IsReadOnly
    // would then report a writable option.
    if (set) option._set = [set = std::move(set)](std::string_view text) { set(std::string(text)); };
    return option;
}

DevOption DevOption::Int(std::string category, std::string name, std::function<int32_t()> get, std::function<void(int32_t)> set) {
    DevOption option(std::move(category), std::move(name), DevOptionKind::Int);
    option._get = [get = std::move(get)] { return std::to_string(get()); };
    if (set) {
        // The lambda owns a copy of the name, since it outlives this local option.
        option._set = [set = std::move(set), label = option._name](std::string_view text) {
            int32_t value = 0;
            // from_chars takes no leading space or '+' and stops at the first character that does
            // not fit. "12a" parses as 12 with end at the 'a', so the end test refuses it;
            // "3000000000" gives a range error.
            auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
            if (text.empty() || error != std::errc() || end != text.data() + text.size())
                throw ArgumentException("'" + std::string(text) + "' is not a whole number for option '" + label + "'.", "text");
            set(value);
        };
    }
    return option;
}

DevOption DevOption::Float(std::string category, std::string name, std::function<float()> get, std::function<void(float)> set) {
    DevOption option(std::move(category), std::move(name), DevOptionKind::Float);
    option._get = [get = std::move(get)] { return FloatText(get()); };
    if (set) {
        option._set = [set = std::move(set), label = option._name](std::string_view text) {
            float value = 0;
            auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
            // from_chars also accepts "inf" and "nan", which isfinite refuses; "1e3" passes as
            // 1000.
            if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
                throw ArgumentException("'" + std::string(text) + "' is not a number for option '" + label + "'.", "text");
            set(value);
        };
    }
    return option;
}

DevOption DevOption::Bool(std::string category, std::string name, std::function<bool()> get, std::function<void(bool)> set) {
    DevOption option(std::move(category), std::move(name), DevOptionKind::Bool);
    option._get = [get = std::move(get)] { return get() ? std::string("true") : std::string("false"); };
    if (set) {
        option._set = [set = std::move(set), label = option._name](std::string_view text) {
            // Case is ignored, so "TRUE" sets true, while "1" and "yes" throw.
            const std::string lowered = Lowered(text);
            if (lowered != "true" && lowered != "false")
                throw ArgumentException("'" + std::string(text) + "' is not true or false for option '" + label + "'.", "text");
            set(lowered == "true");
        };
    }
    return option;
}

DevOption DevOption::Enum(std::string category, std::string name, std::vector<std::string> names, std::function<std::string()> get,
                          std::function<void(std::string)> set) {
    DevOption option(std::move(category), std::move(name), DevOptionKind::Enum);
    option._enumNames = std::move(names);
    option._get = std::move(get);
    if (set) {
        // The setter keeps its own copy of the names and compares exactly, so case counts here,
        // unlike for Bool.
        option._set = [set = std::move(set), names = option._enumNames, label = option._name](std::string_view text) {
            if (std::find(names.begin(), names.end(), text) == names.end()) {
                std::string list;
                for (const auto& n : names) list += (list.empty() ? "" : ", ") + n;
                throw ArgumentException("'" + std::string(text) + "' is not one of " + list + " for option '" + label + "'.", "text");
            }
            set(std::string(text));
        };
    }
    return option;
}

DevOption DevOption::Button(std::string category, std::string name, std::function<void()> press) {
    DevOption option(std::move(category), std::move(name), DevOptionKind::Button);
    option._press = std::move(press);
    return option;
}

DevOption DevOption::Action(std::string category, std::string name, std::function<Task<>()> run) {
    DevOption option(std::move(category), std::move(name), DevOptionKind::Action);
    // Press returns once run has handed back its task. An exception thrown by run itself reaches
    // the caller of Press, while one that faults the task is logged on completion.
    option._press = [run = std::move(run)] {
        Task<> task = run();
        task.OnCompleted([task] {
            if (task.Status() == TaskStatus::Faulted) Log::LogException(task.Exception());
        });
    };
    return option;
}

// Returns the option for chaining. On a factory's result this refers to a temporary, so it must be
// used within the same expression, as by passing it to OptionContainer::Add.
DevOption& DevOption::WithDisplayName(std::string displayName) {
    _displayName = std::move(displayName);
    return *this;
}

DevOption& DevOption::WithSortOrder(int32_t sortOrder) {
    _sortOrder = sortOrder;
    return *this;
}

std::string DevOption::GetText() const { return _get ? _get() : std::string(); }

void DevOption::SetText(std::string_view text) {
    // Buttons have no setter either, so this test comes first to give them their own message.
    if (IsButton()) throw ArgumentException("Option '" + _name + "' is a button and takes no value.", "text");
    if (!_set) throw ArgumentException("Option '" + _name + "' cannot be changed.", "text");
    _set(text);
}

void DevOption::Press() {
    if (!IsButton()) throw ArgumentException("Option '" + _name + "' is a value, not a button.", "name");
    if (_press) _press();
}

}  // namespace platform

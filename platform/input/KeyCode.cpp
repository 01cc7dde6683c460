#include "platform/input/KeyCode.h"

#include <array>
#include <string>

namespace platform {

const char* KeyCodeName(KeyCode key) {
    static const std::array<std::string, 26> letters = [] {
        std::array<std::string, 26> names;
        for (int i = 0; i < 26; ++i) names[static_cast<size_t>(i)] = std::string(1, static_cast<char>('A' + i));
        return names;
    }();
    static const std::array<std::string, 10> digits = [] {
        std::array<std::string, 10> names;
        for (int i = 0; i < 10; ++i) names[static_cast<size_t>(i)] = "Alpha" + std::to_string(i);
        return names;
    }();
    const auto code = static_cast<uint16_t>(key);
    if (code >= static_cast<uint16_t>(KeyCode::A) && code <= static_cast<uint16_t>(KeyCode::Z))
        return letters[code - static_cast<uint16_t>(KeyCode::A)].c_str();
    if (code >= static_cast<uint16_t>(KeyCode::Alpha0) && code <= static_cast<uint16_t>(KeyCode::Alpha9))
        return digits[code - static_cast<uint16_t>(KeyCode::Alpha0)].c_str();
    switch (key) {
        case KeyCode::None: return "None";
        case KeyCode::Backspace: return "Backspace";
        case KeyCode::Tab: return "Tab";
        case KeyCode::Return: return "Return";
        case KeyCode::Escape: return "Escape";
        case KeyCode::Space: return "Space";
        case KeyCode::Delete: return "Delete";
        case KeyCode::UpArrow: return "UpArrow";
        case KeyCode::DownArrow: return "DownArrow";
        case KeyCode::RightArrow: return "RightArrow";
        case KeyCode::LeftArrow: return "LeftArrow";
        case KeyCode::LeftShift: return "LeftShift";
        default: return "Unknown";
    }
}

}  // namespace platform

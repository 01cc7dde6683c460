/*
 * Gives each key code a printable name: letters and digits from lists built by rule, the rest from
 * a table, and "Unknown" for a code without an entry. Input playback finds keys by these same
 * names, so changing one changes what recorded sessions accept.
 */
#include "platform/input/KeyCode.h"

#include <array>
#include <string>

#include "platform/core/EnumNames.h"

namespace platform {

// Letters and digits are named by rule; the rest by this table.
constexpr auto kKeyCodeNames = MakeEnumNames<KeyCode>({
    {KeyCode::None, "None"}, {KeyCode::Backspace, "Backspace"}, {KeyCode::Tab, "Tab"}, {KeyCode::Return, "Return"},
    {KeyCode::Escape, "Escape"}, {KeyCode::Space, "Space"}, {KeyCode::Delete, "Delete"}, {KeyCode::UpArrow, "UpArrow"},
    {KeyCode::DownArrow, "DownArrow"}, {KeyCode::RightArrow, "RightArrow"}, {KeyCode::LeftArrow, "LeftArrow"},
    {KeyCode::LeftShift, "LeftShift"}
});

// The static lists are built on the first call and never changed, so the returned pointers to
// letter and digit names stay valid between calls.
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
    // Letter codes are lower-case characters but the names are capitals: C is 99, index 2, "C".
    if (code >= static_cast<uint16_t>(KeyCode::A) && code <= static_cast<uint16_t>(KeyCode::Z))
        return letters[code - static_cast<uint16_t>(KeyCode::A)].c_str();
    if (code >= static_cast<uint16_t>(KeyCode::Alpha0) && code <= static_cast<uint16_t>(KeyCode::Alpha9))
        return digits[code - static_cast<uint16_t>(KeyCode::Alpha0)].c_str();
    return kKeyCodeNames.NameOr(key, "Unknown").data();
}

}  // namespace platform

#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace quorvex {

// The words and delimiters of the resource-string language, shared by tokenizer and parser.
struct ResourcesLanguage {
    static constexpr std::array<std::string_view, 8> DELIMITERS = {"+", ":", "(", ")", "|", "]", "[", ","};
    static constexpr char SEPARATOR = ' ';
    // The largest amount a text may name, either sign: far above any reward, and low enough that no
    // grant of it wraps a wallet or a 32-bit counter.
    static constexpr int64_t MAX_AMOUNT = 1'000'000'000;
    static constexpr std::string_view DEFAULT_ALLOWANCE_NAME = "default";

    static constexpr std::string_view COINS = "coins";
    static constexpr std::string_view GEMS = "gems";
    static constexpr std::string_view ENERGY = "energy";
    static constexpr std::string_view EXPERIENCE = "experience";
    static constexpr std::string_view REMNANT = "remnant";
    static constexpr std::string_view REVIVE_TOKEN = "revivetokens";
    static constexpr std::string_view QUEST_TOKEN = "questtokens";
    static constexpr std::string_view ALLOWANCE = "allowance";
    static constexpr std::string_view TRIGGER = "trigger";
    static constexpr std::string_view DYNAMIC = "dynamic";
    static constexpr std::string_view GEAR = "gear";
    static constexpr std::string_view GEAR_WEIGHT = "gearweight";
    static constexpr std::string_view GEAR_DUPLICATE = "gearduplicates";
    static constexpr std::string_view SILVER_KEYCARD = "silverkeycard";
    static constexpr std::string_view GOLDEN_KEYCARD = "goldenkeycard";
    static constexpr std::string_view RANDOM_FUNCTION = "random";
    static constexpr std::string_view RANDOM_GROUP_FUNCTION = "random_group";

    static constexpr std::string_view COLON = ":";
    static constexpr std::string_view PARENTHESIS_OPEN = "(";
    static constexpr std::string_view PARENTHESIS_CLOSED = ")";
    static constexpr std::string_view SQUARE_BRACKET_OPEN = "[";
    static constexpr std::string_view SQUARE_BRACKET_CLOSED = "]";
    static constexpr std::string_view PLUS = "+";
    static constexpr std::string_view BAR = "|";
    static constexpr std::string_view COMMA = ",";
};

}  // namespace quorvex

/*
 * Gives token types their printable names from one compile-time table.
 */
#include "Resource/Parsing/TokenType.h"

#include "platform/core/EnumNames.h"

namespace quorvex {

// Pairs each enumerator with its text; a new enumerator needs a row here, or it prints as
// "Unknown".
constexpr auto kTokenTypeNames = platform::MakeEnumNames<TokenType>({
    {TokenType::Resource, "Resource"}, {TokenType::Colon, "Colon"}, {TokenType::Plus, "Plus"}, {TokenType::Bar, "Bar"},
    {TokenType::Comma, "Comma"}, {TokenType::ParenthesesOpen, "ParenthesesOpen"},
    {TokenType::ParenthesesClosed, "ParenthesesClosed"}, {TokenType::SquareBracketOpen, "SquareBracketOpen"},
    {TokenType::SquareBracketClosed, "SquareBracketClosed"}, {TokenType::Integer, "Integer"},
    {TokenType::Decimal, "Decimal"}, {TokenType::String, "String"}, {TokenType::Trigger, "Trigger"},
    {TokenType::Unknown, "Unknown"}
});

// A value without a row, say 99 cast to TokenType, gives "Unknown", just as TokenType::Unknown
// does.
std::string_view ToString(TokenType type) { return kTokenTypeNames.NameOr(type, "Unknown"); }

}  // namespace quorvex

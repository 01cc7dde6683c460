#include "Resource/Parsing/TokenType.h"

namespace quorvex {

std::string_view ToString(TokenType type) {
    switch (type) {
        case TokenType::Resource: return "Resource";
        case TokenType::Colon: return "Colon";
        case TokenType::Plus: return "Plus";
        case TokenType::Bar: return "Bar";
        case TokenType::Comma: return "Comma";
        case TokenType::ParenthesesOpen: return "ParenthesesOpen";
        case TokenType::ParenthesesClosed: return "ParenthesesClosed";
        case TokenType::SquareBracketOpen: return "SquareBracketOpen";
        case TokenType::SquareBracketClosed: return "SquareBracketClosed";
        case TokenType::Integer: return "Integer";
        case TokenType::Decimal: return "Decimal";
        case TokenType::String: return "String";
        case TokenType::Trigger: return "Trigger";
        case TokenType::Unknown: return "Unknown";
    }
    return "Unknown";
}

}  // namespace quorvex

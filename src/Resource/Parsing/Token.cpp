/*
 * Renders a token as type(value@position), so value 5 at position 10 ends in "(5@10)".
 */
#include "Resource/Parsing/Token.h"

namespace quorvex {

std::string Token::ToString() const {
    std::string text(quorvex::ToString(Type));
    text += '(';
    text += Value;
    text += '@';
    text += std::to_string(startIndex);
    text += ')';
    return text;
}

}  // namespace quorvex

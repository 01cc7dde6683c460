/*
 * Turns a login type into its member name through a constexpr table, falling back to the number
 * for a value the table lacks.
 */
#include "Data/Login/SocialLoginType.h"

#include "platform/core/EnumNames.h"

namespace quorvex {

// None is 255 while the others run from 0 to 3, so each row pairs a value with its name instead of
// relying on position.
constexpr auto kSocialLoginTypeNames = platform::MakeEnumNames<SocialLoginType>({
    {SocialLoginType::Facebook, "Facebook"},
    {SocialLoginType::Google, "Google"},
    {SocialLoginType::GameCenter, "GameCenter"},
    {SocialLoginType::Apple, "Apple"},
    {SocialLoginType::None, "None"},
});

std::string ToString(SocialLoginType value) { return kSocialLoginTypeNames.NameOrNumber(value); }

}  // namespace quorvex

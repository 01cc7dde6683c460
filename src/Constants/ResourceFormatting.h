/*
 * Holds localisation keys rather than the separators or suffixes themselves, so a caller has to
 * look up the text behind a key before putting it into a number.
 */
#pragma once

namespace quorvex {

// Localisation keys read when numbers are formatted.
struct ResourceFormatting {
    static constexpr const char* DECIMAL_SEPARATOR_KEY = "GAME.FORMATTING.DECIMAL_SEPARATOR";
    static constexpr const char* THOUSAND_SEPARATOR_KEY = "GAME.FORMATTING.THOUSAND_SEPARATOR";
    static constexpr const char* SHORT_THOUSAND_KEY = "GAME.FORMATTING.SHORT_THOUSAND";
    static constexpr const char* SHORT_MILLION_KEY = "GAME.FORMATTING.SHORT_MILLION";
    static constexpr const char* SHORT_BILLION_KEY = "GAME.FORMATTING.SHORT_BILLION";
};

}  // namespace quorvex

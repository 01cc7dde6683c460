#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace platform {

// The number symbols of a culture. Digits are grouped by three in every culture the game uses.
struct Culture {
    std::string name;  // empty for the invariant culture, else the two-letter language code
    std::string decimalSeparator = ".";
    std::string groupSeparator = ",";
    std::string negativeSign = "-";
    std::string positiveSign = "+";
    std::string nanSymbol = "NaN";
    std::string positiveInfinitySymbol = "Infinity";
    std::string negativeInfinitySymbol = "-Infinity";

    static const Culture& Invariant();
    // The culture of one of the game's eight languages ("en", "fr", "de", "it", "pt", "ro", "es",
    // "id"); none for any other code.
    static const Culture* ForLanguage(std::string_view code);

    // The device culture, English until set.
    static std::shared_ptr<const Culture> Current();
    static void SetCurrent(const Culture& culture);

    // Sets the current culture for one scope and restores the previous one.
    class Scope {
    public:
        explicit Scope(const Culture& culture);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        std::shared_ptr<const Culture> _previous;
    };
};

}  // namespace platform

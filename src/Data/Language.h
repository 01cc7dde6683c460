#pragma once

#include <string>

namespace quorvex {

// One text in the eight offered languages.
struct Language {
    std::string English;
    std::string French;
    std::string German;
    std::string Italian;
    std::string Portuguese;
    std::string Romanian;
    std::string Spanish;
    std::string Indonesian;
};

}  // namespace quorvex

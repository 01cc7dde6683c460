#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "DayPlan.h"

namespace quorvex {

// Whether a weapon of kind `a` at attack `statA` kills faster than one of kind `b` at `statB`,
// by their records on the latest chapter both were played through for a minute or more, each
// rate scaled by the stat it would have against the stat it was measured at; a margin keeps a
// close call from swapping back and forth. None when no chapter has both: the stats decide then,
// and the other kind gets its try.
inline std::optional<bool> KillsFaster(const WeaponRecord& runs, const std::string& a, int32_t statA, const std::string& b,
                                       int32_t statB) {
    constexpr int64_t MinimumSeconds = 60;
    constexpr double Margin = 1.1;
    const auto rate = [&](const std::string& kind, const std::string& chapter, int32_t stat) -> std::optional<double> {
        const auto it = runs.find({kind, chapter});
        if (it == runs.end() || it->second.seconds < MinimumSeconds) return std::nullopt;
        const double perSecond = static_cast<double>(it->second.kills) / static_cast<double>(it->second.seconds);
        return it->second.attack > 0 ? perSecond * stat / it->second.attack : perSecond;
    };
    for (auto it = runs.rbegin(); it != runs.rend(); ++it) {
        if (it->first.first != a) continue;
        const auto rateA = rate(a, it->first.second, statA);
        const auto rateB = rate(b, it->first.second, statB);
        if (rateA && rateB) return *rateA > *rateB * Margin;
    }
    return std::nullopt;
}

// A kind that has lost every one of several levels of the chapter: a steady player tries another
// kind there, one not yet played on it.
inline bool StuckOn(const WeaponRecord& runs, const std::string& kind, const std::string& chapter) {
    constexpr int32_t Losses = 4;
    const auto it = runs.find({kind, chapter});
    return it != runs.end() && it->second.wins == 0 && it->second.levels >= Losses;
}

inline bool PlayedOn(const WeaponRecord& runs, const std::string& kind, const std::string& chapter) {
    return runs.contains({kind, chapter});
}

// The worn kind was put on in place of `stuck` on the chapter and has not played it yet: it keeps
// its try there, whatever older chapters say of the two.
inline bool OnItsTry(const WeaponRecord& runs, const std::string& worn, const std::string& stuck, const std::string& chapter) {
    return !PlayedOn(runs, worn, chapter) && StuckOn(runs, stuck, chapter);
}

}  // namespace quorvex

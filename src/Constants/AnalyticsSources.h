#pragma once

namespace quorvex {

// Source texts of wallet changes and rewards.
struct AnalyticsSources {
    static constexpr const char* ENERGY_OUT_SOURCE = "energy out source";
    static constexpr const char* CHAPTER_COMPLETED = "chapter completed";
    static constexpr const char* CRATE_REWARD = "crate reward";
};

}  // namespace quorvex

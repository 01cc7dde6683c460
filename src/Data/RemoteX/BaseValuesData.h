#pragma once

#include <map>
#include <optional>
#include <string>

namespace quorvex {

// The base health and attack of each enemy in one chapter, keyed by chapter id.
struct BaseValuesData {
    std::optional<std::map<std::string, float>> BaseEnemyHealthValues;
    std::optional<std::map<std::string, float>> BaseEnemyAttackValues;

    template <class B>
    void Bind(B& b) {
        b("BaseEnemyHealthValues", BaseEnemyHealthValues);
        b("BaseEnemyAttackValues", BaseEnemyAttackValues);
    }
};

}  // namespace quorvex

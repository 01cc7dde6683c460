/*
 * Holds gear drop weights per rarity and per element, all 0 by default, and lets a binder supplied
 * by the caller visit them by name.
 */
#pragma once

namespace quorvex {

struct RarityWeights {
    float common = 0;
    float uncommon = 0;
    float rare = 0;
    float epic = 0;
    float legendary = 0;
    float mythical = 0;

    // Passes the fields themselves as lvalues, so a binder that takes references can fill them as
    // well as read them.
    template <class B>
    void Bind(B& b) {
        b("common", common);
        b("uncommon", uncommon);
        b("rare", rare);
        b("epic", epic);
        b("legendary", legendary);
        b("mythical", mythical);
    }
};

// The order differs from ElementType, where electricity is 1 and acid is 2, so pick a weight by
// name and not by the enum's number.
struct ElementWeights {
    float plant = 0;
    float acid = 0;
    float fire = 0;
    float electricity = 0;

    template <class B>
    void Bind(B& b) {
        b("plant", plant);
        b("acid", acid);
        b("fire", fire);
        b("electricity", electricity);
    }
};

// The drop weights of one weights category.
struct GearWeightsData {
    RarityWeights rarity;
    ElementWeights element;
};

}  // namespace quorvex

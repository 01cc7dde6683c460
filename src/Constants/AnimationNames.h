/*
 * Keeps animator parameter texts in one place, since a misspelled literal would still compile.
 */
#pragma once

namespace quorvex {

// Animator parameters, keyed by their names.
struct AnimationNames {
    static constexpr const char* RESOURCE_COUNTER_GAIN = "Gain";
    static constexpr const char* RESOURCE_COUNTER_SPEND = "Spend";
    // The key is the text OnStore, which cannot be derived from the identifier REACT_STORE.
    static constexpr const char* REACT_STORE = "OnStore";
    static constexpr const char* REACT_CHARACTER = "OnCharacter";
    static constexpr const char* CHAT_BUBBLE_APPEAR = "Appear";
    static constexpr const char* CHAT_BUBBLE_DISAPPEAR = "Disappear";
    static constexpr const char* POINTER_HINT_SHOW = "Show";
    static constexpr const char* POINTER_HINT_HIDE = "Hide";
};

}  // namespace quorvex

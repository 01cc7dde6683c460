/*
 * Picks the transition by nested switches, first on the page being left and then on the page being
 * opened. Pairs with a transition of their own return it directly; the remaining targets go
 * through one shared fallback, which separates the same page and unknown numbers from pairs
 * without a transition.
 */
#include "Utils/MainScreenHelper.h"

namespace quorvex {

MetaMainScreenTransitionType MainScreenHelper::GetMainScreenTransitionType(MainScreenFrom from, MainScreenTo to) {
    using F = MainScreenFrom;
    using M = MetaMainScreenTransitionType;
    using T = MainScreenTo;
    const bool knownTo = static_cast<int32_t>(to) >= 0 && static_cast<int32_t>(to) <= 4;
    // From the store, ToStore or a target numbered 7 gives FromCharacterToMeta, while ToEvolve
    // gives None. FromCharacterToMeta is also the real answer for character to meta, so the result
    // alone does not tell a caller which case applied.
    const auto sameOrNone = [&](T same) { return to == same || !knownTo ? M::FromCharacterToMeta : M::None; };
    switch (from) {
        case F::FromStore:
            switch (to) {
                case T::ToCharacter: return M::FromStoreToCharacter;
                case T::ToMeta: return M::FromStoreToMeta;
                case T::ToTrials: return M::FromStoreToTrials;
                default: return sameOrNone(T::ToStore);
            }
        case F::FromCharacter:
            switch (to) {
                case T::ToMeta: return M::FromCharacterToMeta;
                case T::ToTrials: return M::FromCharacterToTrials;
                default: return sameOrNone(T::ToCharacter);
            }
        case F::FromMeta:
            switch (to) {
                case T::ToCharacter: return M::FromMetaToCharacter;
                case T::ToTrials: return M::FromMetaToTrials;
                default: return sameOrNone(T::ToMeta);
            }
        case F::FromEvolve:
            switch (to) {
                case T::ToCharacter: return M::FromEvolveToCharacter;
                case T::ToMeta: return M::FromEvolveToMeta;
                case T::ToTrials: return M::FromEvolveToTrials;
                default: return sameOrNone(T::ToEvolve);
            }
        case F::FromTrials:
            switch (to) {
                case T::ToCharacter: return M::FromTrialsToCharacter;
                case T::ToMeta: return M::FromTrialsToMeta;
                default: return sameOrNone(T::ToTrials);
            }
    }
    // Reached only when the page being left matches no case; the target is then ignored.
    return M::FromCharacterToMeta;
}

}  // namespace quorvex

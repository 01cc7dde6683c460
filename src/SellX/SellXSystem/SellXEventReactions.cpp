/*
 * Parses a popup reaction's placement text on each call, with PopupPlacement::None as the
 * fallback.
 */
#include "SellX/SellXSystem/SellXEventReactions.h"

#include "DataSource/SellX/SellXUtility.h"

namespace quorvex {

PopupPlacement ShowPopupReaction::GetPlacement() const {
    return SellXUtility::TryParsePlacement(Placement).value_or(PopupPlacement::None);
}

}  // namespace quorvex

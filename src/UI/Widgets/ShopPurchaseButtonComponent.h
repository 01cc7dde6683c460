#pragma once

#include <cstdint>
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/text/TextLabel.h"

namespace quorvex {

// The look of a store offer's button: its gem price, the amount it gives and an optional value
// ribbon. Its taps are published like every screen button.
class ShopPurchaseButtonComponent : public platform::Component {
public:
    ShopPurchaseButtonComponent() = default;
    ShopPurchaseButtonComponent(const ShopPurchaseButtonComponent& other) = default;

    platform::ObjectRef<platform::TextLabel> _costText;
    platform::ObjectRef<platform::TextLabel> _amountText;
    platform::ObjectRef<platform::GameObject> _valueRibbonObject;
    platform::ObjectRef<platform::TextLabel> _valueRibbonText;

    // The gem icon right before the price, with no blank between them.
    void SetCostText(const std::string& costString);
    void SetAmountText(std::string amount);
    // Shows the ribbon with localizedText formatted by {0} = the multiplier, {1} = the bonus.
    void SetValueRibbon(const std::string& localizedText, int32_t purchaseValueMultiplier, int32_t bonusAmount);
    void HideValueRibbon();
    void UpdateVisuals(const std::string& costString, std::string amountString);
    void UpdateVisualsWithBonus(const std::string& costString, std::string amountString, const std::string& localizedText,
                                int32_t purchaseValueMultiplier, int32_t bonusAmount);

    static void DescribeFields(platform::Fields<ShopPurchaseButtonComponent>& fields);
};

}  // namespace quorvex

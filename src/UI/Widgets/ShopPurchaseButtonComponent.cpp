#include "UI/Widgets/ShopPurchaseButtonComponent.h"
#include "Utils/LocXFormatter.h"

#include <utility>

#include "platform/compat/Format.h"
#include "platform/scene/Fields.h"

namespace quorvex {

void ShopPurchaseButtonComponent::SetCostText(const std::string& costString) {
    if (platform::TextLabel* label = _costText.Get()) label->SetText("<sprite=2>" + costString);
}

void ShopPurchaseButtonComponent::SetAmountText(std::string amount) {
    if (platform::TextLabel* label = _amountText.Get()) label->SetText(std::move(amount));
}

void ShopPurchaseButtonComponent::SetValueRibbon(const std::string& localizedText, int32_t purchaseValueMultiplier,
                                                 int32_t bonusAmount) {
    platform::GameObject* ribbon = _valueRibbonObject.Get();
    platform::TextLabel* label = _valueRibbonText.Get();
    if (!ribbon || !label) return;
    ribbon->SetActive(true);
    label->SetText(LocXFormatter::Format("value ribbon", localizedText, purchaseValueMultiplier, bonusAmount));
}

void ShopPurchaseButtonComponent::HideValueRibbon() {
    if (platform::GameObject* ribbon = _valueRibbonObject.Get()) ribbon->SetActive(false);
}

void ShopPurchaseButtonComponent::UpdateVisuals(const std::string& costString, std::string amountString) {
    SetCostText(costString);
    SetAmountText(std::move(amountString));
}

void ShopPurchaseButtonComponent::UpdateVisualsWithBonus(const std::string& costString, std::string amountString,
                                                         const std::string& localizedText,
                                                         int32_t purchaseValueMultiplier, int32_t bonusAmount) {
    UpdateVisuals(costString, std::move(amountString));
    SetValueRibbon(localizedText, purchaseValueMultiplier, bonusAmount);
}

void ShopPurchaseButtonComponent::DescribeFields(platform::Fields<ShopPurchaseButtonComponent>& fields) {
    fields.Add("_costText", &ShopPurchaseButtonComponent::_costText)
        .Add("_amountText", &ShopPurchaseButtonComponent::_amountText)
        .Add("_valueRibbonObject", &ShopPurchaseButtonComponent::_valueRibbonObject)
        .Add("_valueRibbonText", &ShopPurchaseButtonComponent::_valueRibbonText);
}

PLATFORM_REGISTER_TYPE(ShopPurchaseButtonComponent)

}  // namespace quorvex

/*
 * Declares a button component with two layers of data: properties and references set up from
 * outside, and private strings that hold the resolved result. The getters read the second layer,
 * so OnResolve has to run before they return bag data.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/render/animation/PlayableDirector.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/Button.h"

#include "Shared/Templates/Core/DynamicComponent.h"

namespace quorvex {

// A claim or offer button: a product identifier, the resource string it grants and a caption.
class PurchaseButtonComponent : public DynamicComponent {
    QUORVEX_TEMPLATE_FIELDS(PurchaseButtonComponent)

public:
    PurchaseButtonComponent() = default;
    // Copies the configuration but none of the resolved state: a copy starts with empty strings,
    // no resource override and no bound clicks. It therefore needs its own resolution, which also
    // binds its own buttons.
    PurchaseButtonComponent(const PurchaseButtonComponent& other)
        : DynamicComponent(other),
          _sku(other._sku),
          _resource(other._resource),
          _claimText(other._claimText),
          _buttons(other._buttons),
          _redPipDirector(other._redPipDirector) {}

    const std::string& sku() const { return _activeSku; }
    // Already valid before the first resolution if OverrideResourceString was called.
    const std::string& resource() const { return _resourceString; }
    const std::string& claimText() const { return _claimTitleText; }
    // Wins over the bag's "Resource" for this and every later resolution.
    void OverrideResourceString(const std::string& resourceString);
    void EnableRedPip();
    void DisableRedPip();

    static void DescribeFields(platform::Fields<PurchaseButtonComponent>& fields);

    SKUProperty _sku;
    ResourceProperty _resource;
    SKUProperty _claimText;
    std::vector<platform::ObjectRef<platform::Button>> _buttons;
    platform::ObjectRef<platform::PlayableDirector> _redPipDirector;

protected:
    void OnResolve() override;

private:
    std::string _claimTitleText;
    std::string _resourceString;
    std::string _activeSku;
    bool _isResourceOverrideActive = false;
    bool _isClickBound = false;
};

}  // namespace quorvex

#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/messaging/IRequestHandler.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

#include "Data/BadgeData.h"
#include "Data/BadgePlacement.h"
#include "Data/SellXEventScopeId.h"
#include "Shared/Templates/Contracts/TemplateDataBag.h"
#include "Shared/Templates/InputBlockerProvider.h"

namespace platform {
class Animator;
class Button;
class GameObject;
class TextLabel;
class Transform;
}  // namespace platform

namespace quorvex {

class DynamicTemplate;
class IAssetService;
class ISellXTemplateResolver;
class ITemplateSellXEventProvider;
class StateBag;

// The badge of one live-ops event on the hub: a downloaded picture, itself a template, with an
// optional pip, in one of the badge areas. The badge system makes and drives it.
class BadgeView : public platform::Component {
public:
    BadgeView();
    BadgeView(const BadgeView& other);
    ~BadgeView() override;

    void Inject(std::shared_ptr<IAssetService> assetService, std::shared_ptr<ISellXTemplateResolver> templateResolver,
                ITemplateSellXEventProvider* sellXEventProvider);
    platform::Task<> Initialize(SellXEventScopeId id, BadgePlacement placement, BadgeData data, TemplateDataBag viewData,
                                StateBag* eventStateBag, std::function<void(const SellXEventScopeId&)> clickCallback,
                                std::function<bool()> isInView, platform::CancellationToken token);
    platform::Task<> UpdateData(BadgeData data, BadgePlacement placement, bool updatePip, TemplateDataBag viewData, StateBag* eventStateBag,
                                platform::CancellationToken token);
    // Runs once: cancels its work and frees the loaded badge asset.
    void Dispose();

    void PlayResourceGainAnimation();
    void PlayResourceSpendAnimation();
    void UpdatePip(bool show, int32_t value);
    void UpdatePipExclamation(bool show);
    // A new data bag, resolved again when the picture is a template.
    void UpdateViewData(TemplateDataBag viewData);
    void UpdateBadge();

    DynamicTemplate* Template();
    // Without a function the badge counts as on screen.
    bool IsInView() const { return !_isInView || _isInView(); }
    platform::Transform* Locator() const;
    const std::optional<SellXEventScopeId>& EventScopedId() const { return _eventScopedId; }
    BadgePlacement Placement() const { return _placement; }
    int32_t Order() const { return _order; }
    int32_t PipValue() const { return _pipValue; }
    // The badge asset shown now; empty while none is.
    const std::string& LoadedAssetId() const { return _loadedAssetId; }

    void OnCreate() override;
    void OnDestroy() override;

    static void DescribeFields(platform::Fields<BadgeView>& fields);

    platform::ObjectRef<platform::GameObject> _notificationPipObject;
    platform::ObjectRef<platform::TextLabel> _notificationPipText;
    platform::ObjectRef<platform::Transform> _content;
    platform::ObjectRef<platform::Button> _button;
    platform::ObjectRef<platform::Animator> _contentAnimator;
    platform::ObjectRef<platform::Transform> _locator;

private:
    struct Work;

    void SetPip(BadgeData::PipType pipType, bool show, int32_t value);
    platform::Task<> LoadAsset(BadgeData data, platform::CancellationToken token);
    bool AddInstance(platform::GameObject* asset);
    void AttachPip();
    void DetachPip();
    void Resolve();

    std::shared_ptr<IAssetService> _assetService;
    std::shared_ptr<ISellXTemplateResolver> _templateResolver;
    ITemplateSellXEventProvider* _sellXEventProvider = nullptr;
    InputBlockerProvider _inputBlockerProvider;

    std::string _assetBeingLoadedId;
    std::string _loadedAssetId;
    // The asset whose reference this view holds: set only once its load has returned and been kept.
    std::string _heldAssetId;
    platform::ObjectRef<platform::GameObject> _asset;
    BadgeType _badgeType{};
    BadgePlacement _placement = BadgePlacement::Left;
    int32_t _order = 0;
    std::optional<SellXEventScopeId> _eventScopedId;
    platform::ObjectRef<platform::Transform> _pipParent;
    std::unique_ptr<Work> _work;
    bool _wasDisposed = false;
    StateBag* _stateData = nullptr;
    TemplateDataBag _viewData;
    platform::ObjectRef<DynamicTemplate> _template;
    int32_t _pipValue = 0;
    std::function<bool()> _isInView;
    int _clickListener = 0;
};

}  // namespace quorvex

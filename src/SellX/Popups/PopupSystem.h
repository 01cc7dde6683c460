/*
 * Holds the style-to-frame configuration and the popup system that draws on it. The system's state
 * is a pool of free frames, a map of active popups, a map of cancellation sources and a map of tap
 * subscriptions; the middle two are keyed by asset id. A popup goes through ShowPopup, then
 * ActivatePopup, then one of the destroy calls, while GetComponentClick can be awaited in between
 * to learn what was tapped. Disposal, also run by the destructor, ends all of it.
 */
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/assets/DataAsset.h"
#include "platform/core/Subscription.h"
#include "platform/di/EntryPoints.h"
#include "platform/messaging/IRequestHandler.h"

#include "Messages/App/Haptics.h"
#include "Messages/UI/Root.h"
#include "SellX/Popups/IPopupSystem.h"
#include "SellX/Popups/PopupView.h"
#include "SellX/TemplateResolver/ISellXTemplateResolver.h"
#include "Shared/Templates/InputBlockerProvider.h"

namespace quorvex {

class IAssetService;

// One row of the configuration: the frame prefab to use for a style.
struct PrefabData {
    SellXPopupStyle style = SellXPopupStyle::Default;
    platform::ObjectRef<PopupView> view;

    static void DescribeFields(platform::Fields<PrefabData>& fields);
};

class PopupSystemConfiguration : public platform::DataAsset {
public:
    // Order matters when a style is listed twice: for rows Default/A and Default/B, GetPrefab
    // returns A and B is not reached.
    std::vector<PrefabData> _prefabData;

    // The frame template of the first entry of the style; none without one.
    PopupView* GetPrefab(SellXPopupStyle style) const;

    static void DescribeFields(platform::Fields<PopupSystemConfiguration>& fields);
};

// Shows live-ops templates in pooled frames, one popup per asset id, and reports the taps on
// their components. Frames go back to the pool, never away, until disposal.
class PopupSystem final : public IPopupSystem, public platform::IDisposable {
public:
    // The configuration and the sound, haptic and root handlers may be absent, and the system then
    // goes without them. assetService and sellXTemplateResolver are used without a null check and
    // must be set.
    struct Dependencies {
        platform::ObjectRef<PopupSystemConfiguration> config;
        std::shared_ptr<IAssetService> assetService;
        std::shared_ptr<ISellXTemplateResolver> sellXTemplateResolver;
        std::shared_ptr<PopupView::SoundHandler> soundHandler;
        std::shared_ptr<platform::IRequestHandler<HapticServiceActivateRequest, HapticServiceActivateResponse>> hapticHandler;
        std::shared_ptr<platform::IRequestHandler<UIRootRequest, UIRootResponse>> uiRootHandler;
    };

    explicit PopupSystem(Dependencies dependencies);
    ~PopupSystem() override;
    // Tap subscriptions and the wait in GetComponentClick capture this, and the destructor
    // destroys the frames, so a copy would share callbacks and frames with its source.
    PopupSystem(const PopupSystem&) = delete;
    PopupSystem& operator=(const PopupSystem&) = delete;

    DynamicTemplate* GetTemplate(const std::string& assetId) override;
    platform::Task<DynamicComponent*> GetComponentClick(platform::CancellationToken cancellationToken) override;
    platform::Task<std::vector<ResolveError>> ShowPopup(std::string assetId, SellXPopupStyle popupStyle, TemplateDataBag dataBag,
                                                        std::string eventName, EventData eventData, StateBag* eventStateBag,
                                                        StateBag* campaignStateBag, std::function<AnyMap()> getAnalyticsData,
                                                        std::shared_ptr<IResourceHudScreen> resourceHudScreen,
                                                        std::shared_ptr<IResourceLocatorsController> resourceLocators,
                                                        ITemplateSellXEventProvider* sellXEventProvider, AssetLocation assetLocation,
                                                        platform::Transform* parent, platform::CancellationToken cancellationToken) override;
    platform::Task<> ActivatePopup(std::string assetId, bool animated, bool playOpenSfx, platform::CancellationToken cancellationToken) override;
    platform::Task<> DestroyPopup(std::string assetId, bool animated, AssetLocation assetLocation,
                                  platform::CancellationToken cancellationToken) override;
    void DestroyPopupImmediate(const std::string& assetId, const AssetLocation& assetLocation) override;
    void HandleTemplateBindings(bool bind, DynamicTemplate* dynamicTemplate) override;
    void Dispose() override;

    // The frame an asset id is shown in; none when it is not shown.
    PopupView* GetView(const std::string& assetId) const;
    size_t FreeViewCount() const { return _freeViews.size(); }
    // The blocker the shown template's components raise while they must not be tapped.
    InputBlockerProvider* GetInputBlocker(const std::string& assetId) const {
        auto active = _activePopups.find(assetId);
        return active == _activePopups.end() ? nullptr : active->second.inputBlocker.get();
    }

private:
    // The style is stored beside the frame because PopupView itself does not know it, and TakeView
    // has to match on it.
    struct FreeViewData {
        SellXPopupStyle style;
        platform::ObjectRef<PopupView> view;
    };
    // Everything that belongs to one shown popup. Scene objects are held by ObjectRef and can
    // vanish on their own, so each Get result is checked before use.
    struct PopupData {
        SellXPopupStyle style = SellXPopupStyle::Default;
        platform::ObjectRef<platform::GameObject> popup;
        platform::ObjectRef<DynamicTemplate> dynamicTemplate;
        platform::ObjectRef<PopupView> view;
        // Set only when the instance has a DynamicTemplate; otherwise GetInputBlocker returns null
        // for a popup that is shown.
        std::shared_ptr<InputBlockerProvider> inputBlocker;
    };

    PopupView* CreateView(SellXPopupStyle style, platform::Transform* parent);
    PopupView* TakeView(const std::string& assetId, SellXPopupStyle style, platform::Transform* parent);
    void FreeView(const std::string& assetId);
    void DestroyInstance(PopupData& data);
    // The returned source must stay in the caller's coroutine for as long as its token is in use.
    platform::CancellationTokenSource RecordSource(const std::string& assetId, platform::CancellationToken callerToken);
    void CancelRecorded(const std::string& assetId);
    void OnComponentClicked(DynamicComponent* component);

    Dependencies _d;
    platform::ObjectRef<platform::Transform> _root;
    // A frame is either here or in _activePopups, not in both: TakeView erases it here before
    // adding it there, and FreeView does the reverse.
    std::vector<FreeViewData> _freeViews;
    // An entry appears once the asset has loaded, so an id that is still loading is absent.
    std::map<std::string, PopupData> _activePopups;
    // The latest source for each id. It can exist without an active popup, which is how a running
    // load is cancelled.
    std::map<std::string, platform::CancellationTokenSource> _cancellationTokenSources;
    // Owns the tap subscriptions of each bound template. The key is a raw pointer used for lookup
    // only, so the entry must go before its template does.
    std::map<DynamicTemplate*, std::vector<platform::Subscription>> _bindings;
    // The single slot between OnComponentClicked, which fills it, and GetComponentClick, which
    // clears it and then polls it.
    platform::ObjectRef<DynamicComponent> _lastClickedComponent;
    // Linked into every source that RecordSource returns, so one cancel reaches all running shows,
    // animations and closes.
    platform::CancellationTokenSource _disposeCts;
    bool _disposed = false;
};

}  // namespace quorvex

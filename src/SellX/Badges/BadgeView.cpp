/*
 * Shows one event's badge: it loads the picture, places an instance under the content transform,
 * resolves the template inside it and hangs the pip on it. Initialize and UpdateData store the new
 * data first and then await LoadAsset, which ends in Resolve when it is not cancelled. Inject has
 * to come before either, because loading goes through the asset service. A load can outlast the
 * view or be overtaken by a newer one, so cancellation sources, an id mark and a self reference
 * decide who may still touch the view. Each asset reference obtained is given back by Dispose, by
 * the next asset change or by the load itself.
 */
#include "SellX/Badges/BadgeView.h"

#include <utility>

#include "platform/render/animation/Animator.h"
#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/text/TextLabel.h"
#include "platform/ui/Button.h"

#include "AssetManagement/AssetService.h"
#include "SellX/TemplateResolver/ISellXTemplateResolver.h"
#include "Shared/Templates/Core/DynamicTemplate.h"
#include "Utils/Logging/GameLogger.h"

namespace quorvex {

namespace {

// Loading and freeing both build their location here, so a reference is given back under the same
// key it was taken with.
AssetLocation BadgeLocation(const std::string& assetId) { return AssetLocation{AssetLocationGroup::SellX, assetId, AssetType::SellXBadge, {}}; }

// Sets the object itself as well as everything beneath it, depth first.
void SetLayerBelow(platform::GameObject* object, int layer) {
    object->SetLayer(layer);
    for (int i = 0; i < object->childCount(); ++i) SetLayerBelow(object->GetChild(i), layer);
}

}  // namespace

// destroyCts lasts as long as the view and is cancelled by Dispose. loadAssetCts is set only while
// a load is running, so that a newer load can cancel it.
struct BadgeView::Work {
    platform::CancellationTokenSource destroyCts;
    std::optional<platform::CancellationTokenSource> loadAssetCts;
};

BadgeView::BadgeView() : _work(std::make_unique<Work>()) {}

// Copies the wired scene references and nothing of the running state. The copy gets its own Work
// and holds no asset id, so disposing of it cannot free the source's reference. A new wired field
// belongs both here and in DescribeFields.
BadgeView::BadgeView(const BadgeView& other)
    : Component(other),
      _notificationPipObject(other._notificationPipObject),
      _notificationPipText(other._notificationPipText),
      _content(other._content),
      _button(other._button),
      _contentAnimator(other._contentAnimator),
      _locator(other._locator),
      _work(std::make_unique<Work>()) {}

// Defined here because unique_ptr needs the complete Work type to delete it, and the header only
// declares it.
BadgeView::~BadgeView() = default;

void BadgeView::DescribeFields(platform::Fields<BadgeView>& fields) {
    fields.Add("_notificationPipObject", &BadgeView::_notificationPipObject);
    fields.Add("_notificationPipText", &BadgeView::_notificationPipText);
    fields.Add("_content", &BadgeView::_content);
    fields.Add("_button", &BadgeView::_button);
    fields.Add("_contentAnimator", &BadgeView::_contentAnimator);
    fields.Add("_locator", &BadgeView::_locator);
}

PLATFORM_REGISTER_TYPE(BadgeView)

void BadgeView::OnCreate() {
    // Remembers the pip's home before AttachPip moves it under a picture; DetachPip needs it to
    // bring the pip back.
    if (auto* pip = _notificationPipObject.Get()) _pipParent = pip->transform()->parent();
}

// The owner may have called Dispose already; its flag makes this second call do nothing.
void BadgeView::OnDestroy() { Dispose(); }

void BadgeView::Inject(std::shared_ptr<IAssetService> assetService,
                       std::shared_ptr<ISellXTemplateResolver> templateResolver,
                       ITemplateSellXEventProvider* sellXEventProvider) {
    _assetService = std::move(assetService);
    _templateResolver = std::move(templateResolver);
    _sellXEventProvider = sellXEventProvider;
}

// Call it once per view: each call adds a click listener, and Dispose removes only the one stored
// last.
platform::Task<> BadgeView::Initialize(SellXEventScopeId id, BadgePlacement placement, BadgeData data, TemplateDataBag viewData,
                                       StateBag* eventStateBag, std::function<void(const SellXEventScopeId&)> clickCallback,
                                       std::function<bool()> isInView, platform::CancellationToken token) {
    _eventScopedId = id;
    _isInView = std::move(isInView);
    if (auto* button = _button.Get()) {
        // The listener captures the id and the callback by value and not the view, so a tap does
        // not depend on this object's fields.
        _clickListener = button->onClick.AddListener([id, clickCallback = std::move(clickCallback)] {
            if (clickCallback) clickCallback(id);
        });
    }
    co_await UpdateData(std::move(data), placement, true, std::move(viewData), eventStateBag, std::move(token));
}

// The arguments are taken by value because the coroutine can outlive the caller's copies. The
// state bag is kept as a bare pointer for later resolves, so it must outlive the badge or be
// replaced by another update.
platform::Task<> BadgeView::UpdateData(BadgeData data, BadgePlacement placement, bool updatePip, TemplateDataBag viewData,
                                       StateBag* eventStateBag, platform::CancellationToken token) {
    _stateData = eventStateBag;
    _order = data.order;
    _badgeType = data.badgeType;
    _placement = placement;
    gameObject()->name = "Badge_" + (_eventScopedId ? _eventScopedId->ToString() : std::string()) + " (" + std::to_string(_order) + ")";
    // With updatePip false the pip keeps its text and visibility, whatever the data says.
    if (updatePip) SetPip(data.pipType, data.showPip, data.pipValue);
    _viewData = std::move(viewData);
    co_await LoadAsset(std::move(data), std::move(token));
}

void BadgeView::Dispose() {
    if (_wasDisposed) return;
    // Set before the cancel below, so a load that resumes because of it sees a disposed view and
    // gives back its own reference.
    _wasDisposed = true;
    _work->destroyCts.Cancel();
    if (auto* button = _button.Get(); button && _clickListener) button->onClick.RemoveListener(_clickListener);
    // Covers only a reference the view has kept. A load still running has not set _heldAssetId and
    // frees its own, so nothing is freed twice.
    if (!_heldAssetId.empty() && _assetService) _assetService->FreeAsset<platform::GameObject>(BadgeLocation(_heldAssetId));
    _heldAssetId.clear();
    _loadedAssetId.clear();
}

void BadgeView::PlayResourceGainAnimation() {
    if (auto* animator = _contentAnimator.Get()) animator->SetTrigger("Gain");
}

void BadgeView::PlayResourceSpendAnimation() {
    if (auto* animator = _contentAnimator.Get()) animator->SetTrigger("Spend");
}

void BadgeView::UpdatePip(bool show, int32_t value) { SetPip(BadgeData::PipType::Counter, show, value); }

void BadgeView::UpdatePipExclamation(bool show) { SetPip(BadgeData::PipType::Exclamation, show, 0); }

void BadgeView::SetPip(BadgeData::PipType pipType, bool show, int32_t value) {
    auto* pip = _notificationPipObject.Get();
    if (!pip) return;
    // Hiding leaves _pipValue alone, so PipValue() still reports the last value shown.
    if (!show) {
        pip->SetActive(false);
        return;
    }
    pip->SetActive(true);
    _pipValue = value;
    std::string text;
    // Counter text: 99 gives "99", 100 gives "99+", and zero or less leaves the pip visible with
    // no text.
    if (pipType == BadgeData::PipType::Exclamation) text = "!";
    else if (value >= 100) text = "99+";
    else if (value > 0) text = std::to_string(value);
    if (auto* label = _notificationPipText.Get()) label->SetText(std::move(text));
}

void BadgeView::UpdateViewData(TemplateDataBag viewData) {
    _viewData = std::move(viewData);
    UpdateBadge();
}

// Does nothing while no picture is shown; the stored data is then used by the Resolve at the end
// of the load.
void BadgeView::UpdateBadge() {
    if (Template()) Resolve();
}

// Looks the template up on first use and caches it. A picture without one is searched again at
// each call.
DynamicTemplate* BadgeView::Template() {
    if (auto* found = _template.Get()) return found;
    auto* asset = _asset.Get();
    if (!asset) return nullptr;
    _template = asset->FindInChildren<DynamicTemplate>(true);
    return _template.Get();
}

platform::Transform* BadgeView::Locator() const { return _locator.Get(); }

platform::Task<> BadgeView::LoadAsset(BadgeData data, platform::CancellationToken token) {
    // The same asset is already on its way, so this update ends at once, before the picture is
    // shown. Its data is not lost: UpdateData has stored it, and the running load resolves with
    // it.
    if (data.asset == _assetBeingLoadedId) co_return;
    _assetBeingLoadedId = data.asset;
    platform::ObjectRef<BadgeView> self(this);
    // The mark goes with this load, whichever way it ends.
    auto clearMark = [self, asset = data.asset] {
        // The id is compared so that a load overtaken by a different asset leaves the newer mark
        // in place.
        if (auto* view = self.Get(); view && view->_assetBeingLoadedId == asset) view->_assetBeingLoadedId.clear();
    };

    // When the asset is unchanged, all of this is skipped and only the template is resolved again.
    if (data.asset != _loadedAssetId) {
        if (_work->loadAssetCts) _work->loadAssetCts->Cancel();
        if (!_loadedAssetId.empty()) {
            // Must come before the old picture is destroyed: the pip is its child by now and would
            // go with it.
            DetachPip();
            if (auto* old = _asset.Get()) {
                old->SetActive(false);
                platform::Object::Destroy(old);
            }
            if (!_heldAssetId.empty()) _assetService->FreeAsset<platform::GameObject>(BadgeLocation(_heldAssetId));
            _heldAssetId.clear();
            _asset = nullptr;
            _template = nullptr;
        }
        // Hidden until a picture is in place; a failed or cancelled load leaves the badge hidden.
        gameObject()->SetActive(false);
        _loadedAssetId = data.asset;
        platform::CancellationTokenSource loadCts;
        _work->loadAssetCts = loadCts;
        // Any of three things stops the load: the view's disposal, a newer load or the caller's
        // token.
        auto linked = platform::CancellationTokenSource::CreateLinkedTokenSource({_work->destroyCts.Token(), loadCts.Token(), token});

        // A local copy, because the view may be destroyed during the await and its members are
        // then out of reach.
        auto assetService = _assetService;
        const AssetLocation location = BadgeLocation(data.asset);
        Result<platform::ObjectRef<platform::GameObject>> loaded;
        bool returned = false;
        try {
            loaded = co_await assetService->LoadAsset<platform::GameObject>(location, linked.Token());
            // Tells a load that came back, which holds a reference even if its result is not a
            // success, from one that threw and holds nothing to free.
            returned = true;
        } catch (const platform::OperationCanceledException&) {
        } catch (const std::exception& error) {
            GameLogger::LogWarning("[BadgeSystem] Badge asset " + data.asset + " failed to load: " + error.what());
        }
        BadgeView* view = self.Get();
        if (!view || view->_wasDisposed) {
            // Gone meanwhile: what the load holds is given back at once.
            if (returned) assetService->FreeAsset<platform::GameObject>(location);
            co_return;
        }
        // A newer load may have stored its own source here, and that one must stay cancellable.
        if (_work->loadAssetCts == loadCts) _work->loadAssetCts.reset();
        // Asked again after the await, since a load can return normally although its token was
        // cancelled meanwhile.
        const bool cancelled = linked.IsCancellationRequested();
        bool added = false;
        if (!cancelled && returned && loaded.IsSuccess()) {
            added = AddInstance(loaded.value.Get());
            if (added) {
                _heldAssetId = data.asset;
                gameObject()->SetActive(true);
                AttachPip();
            }
        }
        if (!added) {
            // A load that is not shown still holds its reference; the next update loads again.
            if (returned) assetService->FreeAsset<platform::GameObject>(location);
            // Forgetting the id lets the next update with the same asset enter the load branch
            // again. An id set by a newer load for another asset is left alone.
            if (_loadedAssetId == data.asset) _loadedAssetId.clear();
        }
        if (cancelled) {
            clearMark();
            co_return;
        }
    }
    Resolve();
    clearMark();
}

// Resolver errors are logged one by one and not thrown, so a faulty template does not end the
// update that called this.
void BadgeView::Resolve() {
    DynamicTemplate* dynamicTemplate = Template();
    if (!dynamicTemplate || !_templateResolver) return;
    auto errors = _templateResolver->ResolveTemplate(*dynamicTemplate, &_viewData, _stateData, &_inputBlockerProvider, _sellXEventProvider);
    const std::string id = _eventScopedId ? _eventScopedId->ToString() : std::string();
    for (const auto& error : errors)
        GameLogger::LogError("Badge " + id + " Resolver Error: " + error.component + " -> " + (error.exception ? error.exception->Message() : ""));
}

bool BadgeView::AddInstance(platform::GameObject* asset) {
    if (!asset) {
        GameLogger::LogWarning("[Badge/" + gameObject()->name + "] Trying to add null asset!");
        return false;
    }
    auto* content = _content.Get() ? _content.Get() : transform();
    platform::GameObject* instance = platform::Instantiate(asset, content, false);
    auto* own = gameObject()->rectTransform();
    // The badge takes the picture's size, so its own rectangle matches what is shown.
    if (auto* rect = instance->rectTransform(); own && rect) {
        const auto size = rect->rect();
        own->sizeDelta = {size.width, size.height};
    }
    instance->transform()->SetLocalPosition({0, 0, 0});
    instance->transform()->SetLocalRotation(platform::Quaternion::identity());
    instance->transform()->SetLocalScale({1, 1, 1});
    SetLayerBelow(instance, gameObject()->layer());
    instance->transform()->SetAsFirstSibling();
    _asset = instance;
    // Drops the cached template so that Template() searches the new instance.
    _template = nullptr;
    return true;
}

void BadgeView::AttachPip() {
    auto* pip = _notificationPipObject.Get();
    auto* instance = _asset.Get();
    if (!pip || !instance) return;
    platform::Transform* root = instance->transform()->Find("Root");
    // Uses the child named "Root" if the picture has one, otherwise the picture itself.
    pip->transform()->SetParent(root ? root : instance->transform(), false);
    if (auto* rect = pip->rectTransform()) {
        const auto size = rect->rect();
        // Offsets come from the pip's own size: a pip 100 wide and 40 high lands at (-30, -20)
        // from its anchor.
        rect->anchoredPosition = {0.2f * size.width - size.width * 0.5f, -size.height * 0.5f};
    }
}

// Without a remembered parent the pip stays where it is.
void BadgeView::DetachPip() {
    auto* pip = _notificationPipObject.Get();
    if (pip && _pipParent.Get()) pip->transform()->SetParent(_pipParent.Get(), false);
}

}  // namespace quorvex

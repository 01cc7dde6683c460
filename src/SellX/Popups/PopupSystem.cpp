/*
 * Loads a popup's template asset, puts an instance of it into a reusable frame, and takes both
 * apart again when the popup ends. ShowPopup fills the frame, ActivatePopup makes it visible, and
 * DestroyPopup or DestroyPopupImmediate removes the instance, frees the asset and returns the
 * frame to the pool. These steps find each other through maps keyed by asset id, so the same id
 * must be used throughout. Each awaiting step records a cancellation source under that id, which
 * lets a newer show or destroy interrupt an older one. Taps on any bound template end up in one
 * shared slot that GetComponentClick polls.
 */
#include "SellX/Popups/PopupSystem.h"

#include <utility>

#include "platform/Exceptions.h"
#include "platform/scene/Fields.h"
#include "platform/tasks/SuppressCancellationThrow.h"
#include "platform/tasks/Waits.h"

#include "AssetManagement/AssetService.h"
#include "Shared/Templates/Core/DynamicComponent.h"
#include "Shared/Templates/Core/DynamicTemplate.h"
#include "Utils/Logging/GameLogger.h"

namespace quorvex {

namespace {

// Wraps a caught exception in the error form that ShowPopup returns, so load failures and template
// resolve errors travel in one list.
ResolveError PopupSystemError(std::exception_ptr error) { return ResolveError{"PopupSystem", platform::ToException(error)}; }

}  // namespace

void PrefabData::DescribeFields(platform::Fields<PrefabData>& fields) {
    fields.Add("style", &PrefabData::style);
    fields.Add("view", &PrefabData::view);
}

void PopupSystemConfiguration::DescribeFields(platform::Fields<PopupSystemConfiguration>& fields) {
    fields.Add("_prefabData", &PopupSystemConfiguration::_prefabData);
}

PLATFORM_REGISTER_TYPE(PopupSystemConfiguration)

PopupView* PopupSystemConfiguration::GetPrefab(SellXPopupStyle style) const {
    for (const auto& entry : _prefabData)
        if (entry.style == style) return entry.view.Get();
    // CreateView passes this null on, and the popup is then shown without a frame.
    return nullptr;
}

PopupSystem::PopupSystem(Dependencies dependencies) : _d(std::move(dependencies)) {
    // Without a root handler _root stays null, and frames are created with no parent unless
    // ShowPopup is given one.
    if (_d.uiRootHandler) _root = _d.uiRootHandler->Invoke(UIRootRequest{UIRootRequest::RootType::Camera}).rootTransform;
    // The first offer popup finds its frame waiting.
    if (PopupView* view = CreateView(SellXPopupStyle::Default, _root.Get())) _freeViews.push_back({SellXPopupStyle::Default, view});
}

PopupSystem::~PopupSystem() { Dispose(); }

// Builds a new hidden frame for a style, or returns null when the configuration or a prefab for
// the style is absent. It does not register the frame; the caller puts it in the pool or in an
// active entry.
PopupView* PopupSystem::CreateView(SellXPopupStyle style, platform::Transform* parent) {
    const PopupSystemConfiguration* config = _d.config.Get();
    PopupView* prefab = config ? config->GetPrefab(style) : nullptr;
    if (!prefab) return nullptr;
    PopupView* view = platform::Instantiate(prefab, parent, false);
    view->gameObject()->name = prefab->gameObject()->name;
    // PopupView's copy constructor leaves the sound handler out, so a new frame has to receive it
    // here.
    view->Inject(_d.soundHandler);
    // A frame stays hidden until ActivatePopup, so a template can be resolved before the player
    // sees it.
    view->HideImmediate();
    return view;
}

// Moves a frame from the pool to the active map, creating one only when no live pooled frame has
// the style. With an empty pool and no prefab it still adds an entry, whose view is null;
// ShowPopup relies on that entry existing.
PopupView* PopupSystem::TakeView(const std::string& assetId, SellXPopupStyle style, platform::Transform* parent) {
    if (auto active = _activePopups.find(assetId); active != _activePopups.end()) {
        GameLogger::LogError("[PopupSystem] : Asset already has a view attached.");
        return active->second.view.Get();
    }
    PopupView* view = nullptr;
    for (auto free = _freeViews.begin(); free != _freeViews.end(); ++free) {
        // A pooled frame may have been destroyed from outside, for example together with its
        // parent, which leaves an empty reference to pass over.
        if (free->style != style || !free->view.Get()) continue;
        view = free->view.Get();
        // Erasing invalidates the iterator, so the view is read before this and the loop ends
        // right after.
        _freeViews.erase(free);
        break;
    }
    if (!view) view = CreateView(style, parent ? parent : _root.Get());
    PopupData data;
    data.style = style;
    data.view = view;
    _activePopups[assetId] = std::move(data);
    return view;
}

// Counterpart of TakeView. Call it after DestroyInstance, otherwise the old template goes into the
// pool inside the frame and shows up in the next popup.
void PopupSystem::FreeView(const std::string& assetId) {
    auto active = _activePopups.find(assetId);
    if (active == _activePopups.end()) return;
    // The data is moved out first because erasing the entry would destroy it while the view is
    // still needed.
    PopupData data = std::move(active->second);
    _activePopups.erase(active);
    if (PopupView* view = data.view.Get()) {
        // A pooled frame is never on screen, also after an interrupted close.
        view->HideImmediate();
        _freeViews.push_back({data.style, view});
    }
}

// Removes the template instance but leaves the frame and the map entry alone; FreeView deals with
// those.
void PopupSystem::DestroyInstance(PopupData& data) {
    if (auto* popup = data.popup.Get()) {
        // Bindings are keyed by the template's raw pointer, so they are dropped while that pointer
        // can still be obtained.
        if (auto* dynamicTemplate = data.dynamicTemplate.Get()) HandleTemplateBindings(false, dynamicTemplate);
        platform::Object::Destroy(popup);
    }
    data.popup = nullptr;
    data.dynamicTemplate = nullptr;
}

// Makes a new source the current one for the id and returns a source that also fires on the
// caller's token or on disposal. It replaces the earlier record without cancelling it, so a step
// that must stop earlier work calls CancelRecorded first. In the reverse order it would cancel
// itself.
platform::CancellationTokenSource PopupSystem::RecordSource(const std::string& assetId, platform::CancellationToken callerToken) {
    platform::CancellationTokenSource source;
    _cancellationTokenSources[assetId] = source;
    return platform::CancellationTokenSource::CreateLinkedTokenSource({source.Token(), callerToken, _disposeCts.Token()});
}

void PopupSystem::CancelRecorded(const std::string& assetId) {
    if (auto found = _cancellationTokenSources.find(assetId); found != _cancellationTokenSources.end()) found->second.Cancel();
}

// Null while the asset is still loading, since the entry is made only after the load, and null
// when the instance has no DynamicTemplate.
DynamicTemplate* PopupSystem::GetTemplate(const std::string& assetId) {
    auto active = _activePopups.find(assetId);
    return active == _activePopups.end() ? nullptr : active->second.dynamicTemplate.Get();
}

PopupView* PopupSystem::GetView(const std::string& assetId) const {
    auto active = _activePopups.find(assetId);
    return active == _activePopups.end() ? nullptr : active->second.view.Get();
}

// Waits for the next tap on a bound component and returns it, or null on cancellation instead of
// throwing. All callers share one slot, so a second call made during a wait clears a tap that the
// first has not yet seen.
platform::Task<DynamicComponent*> PopupSystem::GetComponentClick(platform::CancellationToken cancellationToken) {
    // Without this reset an earlier tap would complete the wait at once.
    _lastClickedComponent = nullptr;
    auto untilTapped = platform::WaitUntil([this] { return _lastClickedComponent.Get() != nullptr; }, platform::Phase::Update,
                                           cancellationToken);
    const bool cancelled = co_await platform::SuppressCancellationThrow(std::move(untilTapped));
    co_return cancelled ? nullptr : _lastClickedComponent.Get();
}

// Only stores the component; the waiting GetComponentClick notices it at its next Update check. Of
// two taps before that check, the later one wins.
void PopupSystem::OnComponentClicked(DynamicComponent* component) {
    _lastClickedComponent = component;
    if (_d.hapticHandler)
        _d.hapticHandler->Invoke(HapticServiceActivateRequest{HapticFeedbackData::ActionsUsingHaptic::ButtonTap, 0, {}});
}

void PopupSystem::HandleTemplateBindings(bool bind, DynamicTemplate* dynamicTemplate) {
    if (!dynamicTemplate) return;
    // Erased in both cases: binding twice then replaces the subscriptions, so one tap is not
    // reported twice, and unbinding needs no further step.
    _bindings.erase(dynamicTemplate);
    if (!bind) return;
    auto& subscriptions = _bindings[dynamicTemplate];
    for (DynamicComponent* component : dynamicTemplate->gameObject()->FindAllInChildren<DynamicComponent>(true))
        subscriptions.push_back(component->onClick.Subscribe([this](DynamicComponent* tapped) { OnComponentClicked(tapped); }));
}

// Loads, frames and resolves a popup without activating the frame. The returned list can be
// non-empty although the popup exists, because resolve errors are added and the instance is kept.
// After a failed or cancelled load there is no active entry, so GetTemplate returns null.
platform::Task<std::vector<ResolveError>> PopupSystem::ShowPopup(std::string assetId, SellXPopupStyle popupStyle, TemplateDataBag dataBag,
                                                                 std::string, EventData, StateBag* eventStateBag, StateBag*,
                                                                 std::function<AnyMap()>, std::shared_ptr<IResourceHudScreen>,
                                                                 std::shared_ptr<IResourceLocatorsController>,
                                                                 ITemplateSellXEventProvider* sellXEventProvider, AssetLocation assetLocation,
                                                                 platform::Transform* parent, platform::CancellationToken cancellationToken) {
    std::vector<ResolveError> errors;
    // Stops a load or animation still running for this id. A load has no active entry yet, so the
    // check below would not find it.
    CancelRecorded(assetId);
    // Clears the previous popup of the id, which also gives back its asset reference and lets its
    // frame be reused for this one.
    if (_activePopups.count(assetId)) DestroyPopupImmediate(assetId, assetLocation);
    auto linked = RecordSource(assetId, cancellationToken);

    // The local pointer keeps the service alive across the await. The early returns below use only
    // locals and parameters, so they do not depend on this object's members.
    auto assetService = _d.assetService;
    Result<platform::ObjectRef<platform::GameObject>> loaded;
    try {
        loaded = co_await assetService->LoadAsset<platform::GameObject>(assetLocation, linked.Token());
    } catch (...) {
        // A load that throws holds no reference: there is nothing to give back.
        errors.push_back(PopupSystemError(std::current_exception()));
        co_return errors;
    }
    if (!loaded.IsSuccess()) {
        // A failed result, unlike a throw, is matched with a FreeAsset call.
        assetService->FreeAsset<platform::GameObject>(assetLocation);
        errors.push_back(PopupSystemError(loaded.exception ? loaded.exception
                                                           : std::make_exception_ptr(platform::NullReferenceException("Did not load asset."))));
        co_return errors;
    }
    if (linked.IsCancellationRequested()) {
        // The show was called off while the load ran: its reference goes back at once.
        assetService->FreeAsset<platform::GameObject>(assetLocation);
        errors.push_back(PopupSystemError(std::make_exception_ptr(platform::OperationCanceledException())));
        co_return errors;
    }

    PopupView* view = TakeView(assetId, popupStyle, parent);
    // Without a frame the template goes straight under the UI root.
    platform::GameObject* instance = platform::Instantiate(loaded.value.Get(), view ? view->GetContentRoot() : _root.Get(), false);
    // TakeView has already made this entry. The reference stays valid because std::map does not
    // move its elements and nothing is awaited from here on.
    PopupData& data = _activePopups[assetId];
    data.popup = instance;
    data.dynamicTemplate = instance->GetComponent<DynamicTemplate>();
    if (DynamicTemplate* dynamicTemplate = data.dynamicTemplate.Get()) {
        // Created before resolving because the resolver receives a raw pointer to it; the entry
        // owns it.
        data.inputBlocker = std::make_shared<InputBlockerProvider>();
        auto resolveErrors = _d.sellXTemplateResolver->ResolveTemplate(*dynamicTemplate, &dataBag, eventStateBag, data.inputBlocker.get(),
                                                                       sellXEventProvider);
        errors.insert(errors.end(), resolveErrors.begin(), resolveErrors.end());
        // Bound after resolving, so that components the resolver may have added are found as well.
        HandleTemplateBindings(true, dynamicTemplate);
    }
    co_return errors;
}

// Makes a popup prepared by ShowPopup visible and waits for its open animation. An unknown id or
// an entry without a frame logs a warning and returns. Cancellation ends the wait quietly and
// leaves the frame shown.
platform::Task<> PopupSystem::ActivatePopup(std::string assetId, bool animated, bool playOpenSfx, platform::CancellationToken cancellationToken) {
    auto linked = RecordSource(assetId, cancellationToken);
    auto active = _activePopups.find(assetId);
    if (active == _activePopups.end()) {
        GameLogger::LogWarning("[PopupSystem] Can't find popup " + assetId + ".");
        co_return;
    }
    PopupView* view = active->second.view.Get();
    if (!view) {
        GameLogger::LogWarning("[PopupSystem] Template " + assetId + " not found.");
        co_return;
    }
    view->ShowImmediate();
    co_await platform::SuppressCancellationThrow(view->Show(animated, playOpenSfx, linked.Token()));
}

// Plays the close, then destroys the instance, frees the asset and pools the frame. Cancelling the
// token cuts the animation short but does not keep the popup: the cleanup still runs.
platform::Task<> PopupSystem::DestroyPopup(std::string assetId, bool animated, AssetLocation assetLocation,
                                           platform::CancellationToken cancellationToken) {
    CancelRecorded(assetId);
    auto linked = RecordSource(assetId, cancellationToken);
    auto active = _activePopups.find(assetId);
    if (active == _activePopups.end()) {
        GameLogger::LogWarning("[PopupSystem] Can't find popup " + assetId + ".");
        co_return;
    }
    // Remembers which instance this call is closing, for the comparison after the await.
    const platform::ObjectRef<platform::GameObject> shown = active->second.popup;
    if (PopupView* view = active->second.view.Get()) co_await platform::SuppressCancellationThrow(view->Hide(animated, linked.Token()));
    // The close may have been overtaken by another show or destroy of the same id.
    active = _activePopups.find(assetId);
    // The iterator from before the await may be stale, hence the new lookup. If two closes of one
    // id overlap, the first to resume removes the entry and the second returns here, so the asset
    // is freed once. If a new show has put another instance under the id, that one is left alone.
    if (active == _activePopups.end() || active->second.popup.Get() != shown.Get()) co_return;
    DestroyInstance(active->second);
    if (!assetId.empty()) _d.assetService->FreeAsset<platform::GameObject>(assetLocation);
    FreeView(assetId);
}

// Does the same cleanup as DestroyPopup without awaiting, so ShowPopup can clear an id and reuse
// it in the same step. It cancels the recorded source first, which ends a running load or
// animation for the id, even when no popup is active yet.
void PopupSystem::DestroyPopupImmediate(const std::string& assetId, const AssetLocation& assetLocation) {
    if (auto found = _cancellationTokenSources.find(assetId); found != _cancellationTokenSources.end()) {
        found->second.Cancel();
        _cancellationTokenSources.erase(found);
    }
    auto active = _activePopups.find(assetId);
    if (active == _activePopups.end()) {
        GameLogger::LogWarning("[PopupSystem] : Can not find popup " + assetId);
        return;
    }
    if (PopupView* view = active->second.view.Get()) view->HideImmediate();
    DestroyInstance(active->second);
    if (!assetId.empty()) _d.assetService->FreeAsset<platform::GameObject>(assetLocation);
    FreeView(assetId);
}

// Runs once, although the destructor calls it again after an explicit call. Destroying a frame
// also takes the template placed inside it.
void PopupSystem::Dispose() {
    if (_disposed) return;
    _disposed = true;
    _bindings.clear();
    for (auto& [assetId, data] : _activePopups)
        if (PopupView* view = data.view.Get()) platform::Object::Destroy(view->gameObject());
    for (auto& free : _freeViews)
        if (PopupView* view = free.view.Get()) platform::Object::Destroy(view->gameObject());
    _activePopups.clear();
    _freeViews.clear();
    // Cancelled after the maps are emptied, so a close that resumes because of it finds no entry
    // and returns.
    _disposeCts.Cancel();
}

}  // namespace quorvex

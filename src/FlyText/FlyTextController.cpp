/*
 * Plays flying texts on pooled views. Each emission waits out its delay, borrows a free view or
 * clones the template, places and fills it, plays the animation and gives the view back. The base
 * class does all of this and leaves the content to a hook, where the text controller replaces its
 * tags with numbers.
 */
#include "FlyText/FlyTextController.h"

#include <string>

#include "Constants/Texts.h"
#include "platform/Exceptions.h"
#include "platform/scene/GameObject.h"
#include "platform/tasks/SuppressCancellationThrow.h"
#include "platform/tasks/Waits.h"

namespace quorvex {

namespace {

// Runs inside the constructor's initializer list, so a null configuration throws before its
// template is read.
const FlyTextControllerConfigurationBase* Required(const FlyTextControllerConfigurationBase* config) {
    if (!config) throw platform::NullReferenceException();
    return config;
}

void ReplaceAll(std::string& text, std::string_view tag, const std::string& value) {
    // The search resumes after the inserted value, so a value that contained the tag would not be
    // replaced again without end.
    for (size_t at = text.find(tag); at != std::string::npos; at = text.find(tag, at + value.size())) {
        text.replace(at, tag.size(), value);
    }
}

}  // namespace

FlyTextControllerBase::FlyTextControllerBase(const FlyTextControllerConfigurationBase* config,
                                             platform::Transform* flyTextViewsRoot)
    : _flyTextViewsRoot(flyTextViewsRoot), _viewTemplate(Required(config)->viewTemplate), _config(config) {}

platform::Task<> FlyTextControllerBase::EmitFlyText(FlyTextEmissionData emissionData,
                                                    platform::CancellationToken token) {
    // Keeps the controller alive while the coroutine is suspended; this requires that a shared_ptr
    // owns it.
    auto self = shared_from_this();
    co_await platform::Delay(_config->animationDelaySeconds, token);
    FlyTextView* view = GetFlyTextView();
    // The view can be destroyed while the animation runs, for example by Dispose, so it is looked
    // up again before being returned.
    platform::ObjectRef<FlyTextView> viewRef(view);
    PrepareViewForAnimation(*view, emissionData);
    // A cancelled text goes back to the pool too, or the pool would leak a view per cancellation.
    auto played = platform::SuppressCancellationThrow(view->PlayAnimation(token));
    const bool cancelled = co_await played;
    if (auto* alive = viewRef.Get()) alive->ReturnView();
    // Cancellation was held back only to return the view; the caller still has to see it.
    if (cancelled) throw platform::OperationCanceledException();
}

FlyTextView* FlyTextControllerBase::GetFlyTextView() {
    for (const auto& ref : _views) {
        auto* view = ref.Get();
        if (view && view->IsAvailable()) {
            view->BorrowView();
            return view;
        }
    }
    // Reached when no living view is free, so the pool grows by one.
    auto* clone = platform::Instantiate(_viewTemplate.Get(), _flyTextViewsRoot.Get());
    auto* view = clone ? clone->GetComponent<FlyTextView>() : nullptr;
    if (!view) throw platform::NullReferenceException();
    _views.emplace_back(view);
    return view;
}

void FlyTextControllerBase::PrepareViewForAnimation(FlyTextView& view, const FlyTextEmissionData& emissionData) {
    auto* transform = view.transform();
    // The depth comes from layer, not position.z: position (3, 4, 9), offsets (1, 2) and layer 5
    // give (4, 6, 5).
    transform->SetPosition({emissionData.position.x + _config->offsets.x, emissionData.position.y + _config->offsets.y,
                            emissionData.layer});
    transform->SetLocalScale({_config->scale, _config->scale, _config->scale});
    auto color = view.GetTextColor();
    // A reused view keeps the alpha its last run left, so it is made opaque again.
    color.a = 1.0f;
    view.SetTextColor(color);
    OnPrepareViewForAnimation(view, emissionData);
}

void FlyTextControllerBase::Dispose() {
    for (const auto& ref : _views) {
        if (auto* view = ref.Get()) platform::Object::Destroy(view->gameObject());
    }
}

FlyTextControllerText::FlyTextControllerText(const FlyTextTextControllerConfiguration* config,
                                             platform::Transform* flyTextViewsRoot)
    : FlyTextControllerBase(config, flyTextViewsRoot) {}

void FlyTextControllerText::OnPrepareViewForAnimation(FlyTextView& view, const FlyTextEmissionData& emissionData) {
    if (!emissionData.text) throw platform::NullReferenceException();
    // Works on a copy, because the emission is const. An amount of 50 and a multiplier of 2 put
    // "50" and "2" in place of their tags.
    std::string text = *emissionData.text;
    ReplaceAll(text, Texts::FlyText::AMOUNT_TAG, std::to_string(emissionData.amount));
    ReplaceAll(text, Texts::FlyText::MULTIPLIER_TAG, std::to_string(emissionData.multiplier));
    view.SetText(std::move(text));
}

}  // namespace quorvex

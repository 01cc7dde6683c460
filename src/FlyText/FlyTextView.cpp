/*
 * Runs one reusable fly text: BorrowView activates it, the setters fill its label, PlayAnimation
 * waits for the length of one animation state, and ReturnView deactivates it and marks it free
 * again.
 */
#include "FlyText/FlyTextView.h"

#include "platform/render/Renderer.h"
#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/tasks/Waits.h"

namespace quorvex {

void FlyTextView::OnCreate() {
    // A world-space label draws through its object's renderer.
    if (auto* label = _textLabel.Get()) {
        if (auto* renderer = label->GetComponent<platform::Renderer>()) renderer->sortingOrder = 1000;
    }
    // The animator stays off until PlayAnimation, so activating the object does not start it
    // early.
    if (auto* animator = _animator.Get()) animator->SetEnabled(false);
    OnAwake();
}

platform::Color FlyTextView::GetTextColor() const { return _textLabel.Get()->color; }
void FlyTextView::SetTextColor(platform::Color color) { _textLabel.Get()->color = color; }
void FlyTextView::SetText(std::string text) { _textLabel.Get()->SetText(std::move(text)); }

void FlyTextView::BorrowView() {
    gameObject()->SetActive(true);
    _isAvailable = false;
}

// The flag starts out false, so a new view counts as free only after its first return.
void FlyTextView::ReturnView() {
    gameObject()->SetActive(false);
    _isAvailable = true;
}

platform::Task<> FlyTextView::PlayAnimation(platform::CancellationToken cancellationToken) {
    // Holds the view alive across the wait below.
    auto self = KeepAlive<FlyTextView>();
    // Stays zero without an animator or a layer, and the wait is then for zero length.
    float length = 0.0f;
    if (auto* animator = _animator.Get()) {
        animator->Rebind();
        animator->SetEnabled(true);
        if (animator->layerCount() > 0) length = animator->CurrentState(0).length;
    }
    co_await platform::Delay(length, cancellationToken);
}

void FlyTextView::DescribeFields(platform::Fields<FlyTextView>& fields) {
    fields.Add("_textLabel", &FlyTextView::_textLabel).Add("_animator", &FlyTextView::_animator);
}

PLATFORM_REGISTER_TYPE(FlyTextView)

}  // namespace quorvex

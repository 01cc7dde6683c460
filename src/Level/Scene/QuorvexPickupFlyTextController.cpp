/*
 * Shows each pickup text in a view of its own. ShowPickupText takes an idle view or makes a new
 * one, SetupText fills it and adds it to the live list, and one shared task, started only when
 * none is running, animates that list.
 */
#include "Level/Scene/QuorvexPickupFlyTextController.h"

#include "platform/scene/Fields.h"
#include "platform/scene/Transform.h"
#include "platform/tasks/SuppressCancellationThrow.h"
#include "platform/tasks/Waits.h"

#include "Constants/ForgetContexts.h"
#include "Utils/TaskExtensions.h"

namespace quorvex {

void QuorvexPickupFlyTextController::OnStart() {
    // A negative pool size is raised to 0 first, since the cast to size_t would turn it into a
    // huge reservation.
    auto capacity = static_cast<size_t>(std::max(_poolSize, 0));
    _activeTexts.reserve(capacity);
    _activePositions.reserve(capacity);
    _activeStartTimes.reserve(capacity);
    InitializePool();
}

void QuorvexPickupFlyTextController::ShowPickupText(platform::Vector3 position, const std::string& text) {
    auto* view = GetFromPool();
    if (!view) return;
    SetupText(*view, position, text);
    if (!_isAnimationRunning) {
        TaskExtensions::Forget(platform::SuppressCancellationThrow(StartBatchAnimation(DestroyToken())),
                               ForgetContexts::PickupFlyTextController1);
    }
}

FlyTextUIComponent* QuorvexPickupFlyTextController::GetFromPool() {
    if (auto* idle = TakeIdle()) return idle;
    return CreateInstance();
}

void QuorvexPickupFlyTextController::SetupText(FlyTextUIComponent& view, platform::Vector3 position,
                                               const std::string& text) {
    view.gameObject()->SetActive(true);
    // Changes the local copy, so the view and the stored position both carry the offset: y 1.0
    // with an offset of 0.5 becomes 1.5.
    position.y += _yOffset;
    view.transform()->SetPosition(position);
    if (auto* label = view.TextLabel()) {
        label->SetText(text);
        label->color = _color;
    }
    // Pickup texts show no image.
    if (auto* image = view.Image()) image->gameObject()->SetActive(false);
    AppendActive(&view, position, GameTime());
}

// Rebuilds the colour from _color, so the passes change the alpha and leave the tint as
// configured.
void QuorvexPickupFlyTextController::ApplyAlpha(FlyTextUIComponent& view, float alpha) {
    if (auto* label = view.TextLabel()) label->color = {_color.r, _color.g, _color.b, alpha};
}

platform::Task<> QuorvexPickupFlyTextController::WaitForNextPass(platform::CancellationToken cancellationToken) {
    co_await platform::SuppressCancellationThrow(platform::NextFrame(std::move(cancellationToken)));
}

void QuorvexPickupFlyTextController::DescribeFields(platform::Fields<QuorvexPickupFlyTextController>& fields) {
    fields.Inherit<LevelFlyTextControllerBase>()
        .Add("_yOffset", &QuorvexPickupFlyTextController::_yOffset)
        .Add("_color", &QuorvexPickupFlyTextController::_color);
}

PLATFORM_REGISTER_TYPE(QuorvexPickupFlyTextController)

}  // namespace quorvex

/*
 * Turns pointer events into a stick vector and moves the knob to match. OnStart has to run first,
 * since it centres the pivots and finds the camera with which OnDrag maps a screen point into the
 * base. OnDrag stores the result in _input, and Horizontal and Vertical read it, snapped if asked.
 * Lifting the finger, stopping and reactivating set it back to zero. The floating variant wraps
 * the same handlers and moves the base around them.
 */
#include "Level/Scene/Joystick.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/compat/FloatMath.h"
#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/RenderMode.h"

#include "Utils/Logging/GameLogger.h"

namespace quorvex {

namespace {

// Gives an unsigned angle from 0 to 180, so left and right of the reference look alike. For
// example, (1, 0) against up has cosine 0 and gives 90.
float AngleDegrees(platform::Vector2 from, platform::Vector2 to) {
    float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    // A zero vector has no direction; answering 0 here avoids a division by zero.
    if (denominator < 1e-15f) return 0.0f;
    // Rounding can push the quotient slightly past 1, where the arc cosine would be NaN.
    float cosine = std::clamp(platform::Vector2::Dot(from, to) / denominator, -1.0f, 1.0f);
    return platform::FloatMath::Acos(cosine) * 180.0f / std::numbers::pi_v<float>;
}

}  // namespace

// A copy takes over the settings and the two rect references. Input, suspension, canvas, camera
// and start position begin at their defaults, and the copy's own OnStart looks up the
// scene-dependent ones.
Joystick::Joystick(const Joystick& other)
    : platform::Component(other),
      handleRange(other.handleRange),
      deadZone(other.deadZone),
      axisOptions(other.axisOptions),
      snapX(other.snapX),
      snapY(other.snapY),
      background(other.background),
      handle(other.handle) {}

float Joystick::Horizontal() const { return snapX ? SnapFloat(_input.x, AxisOptions::Horizontal) : _input.x; }
float Joystick::Vertical() const { return snapY ? SnapFloat(_input.y, AxisOptions::Vertical) : _input.y; }

void Joystick::SetHandleRange(float value) { handleRange = std::abs(value); }
void Joystick::SetDeadZone(float value) { deadZone = std::abs(value); }

void Joystick::OnStart() {
    // The fields are public and can be set without the setters, so the sign is removed here as
    // well.
    handleRange = std::abs(handleRange);
    deadZone = std::abs(deadZone);
    baseRect = gameObject()->rectTransform();
    canvas = FindInParent<platform::Canvas>(true);
    if (!canvas) {
        GameLogger::LogError("The Joystick is not placed inside a canvas");
        return;
    }
    // With the pivot in the middle, local points are measured from the centre, which OnDrag needs
    // to get values from -1 to 1 across the base.
    if (auto* base = background.Get()) base->pivot = {0.5f, 0.5f};
    // Centred anchors and pivot make a zero anchored position the middle of the knob's parent,
    // which CenterHandle relies on.
    if (auto* knob = handle.Get()) {
        knob->anchorMin = {0.5f, 0.5f};
        knob->anchorMax = {0.5f, 0.5f};
        knob->pivot = {0.5f, 0.5f};
        knob->anchoredPosition = platform::Vector2::zero();
    }
    // Only a ScreenSpaceCamera canvas supplies a camera; in the other modes the conversions are
    // given null.
    cam = nullptr;
    if (canvas->renderMode == platform::RenderMode::ScreenSpaceCamera) cam = canvas->worldCamera;
    if (auto* base = background.Get()) _initialPosition = base->anchoredPosition;
}

void Joystick::OnPointerDown(platform::PointerEventData& eventData) {
    if (_isSuspended) return;
    // A press counts as the first drag, so the stick reacts before the finger moves.
    OnDrag(eventData);
}

void Joystick::OnDrag(platform::PointerEventData& eventData) {
    if (_isSuspended) return;
    auto* base = background.Get();
    if (!base) return;
    platform::Vector2 local;
    if (!platform::RectTransformUtility::ScreenToLocal(base, eventData.position, cam.Get(), local)) return;
    auto area = base->rect();
    platform::Vector2 radius{area.width / 2.0f, area.height / 2.0f};
    // On a 200 by 200 base a touch 50 to the right gives 0.5. A touch 150 to the right gives 1.5,
    // which is cut to 1 below.
    _input = {local.x / radius.x, local.y / radius.y};
    // The unused axis is cleared before the magnitude is taken, so the dead zone and the limit see
    // only the remaining one.
    if (axisOptions == AxisOptions::Horizontal) _input.y = 0.0f;
    if (axisOptions == AxisOptions::Vertical) _input.x = 0.0f;
    float magnitude = _input.magnitude();
    // Input beyond the dead zone is not rescaled: with a zone of 0.2, a magnitude of 0.21 stays
    // 0.21 and exactly 0.2 becomes zero.
    if (magnitude > deadZone) {
        if (magnitude > 1.0f) _input = _input.normalized();
    } else {
        _input = platform::Vector2::zero();
    }
    if (_input.magnitude() > 1.0f) _input = _input.normalized();
    if (auto* knob = handle.Get()) {
        // The handle range changes only how far the knob travels, not the input that is read.
        knob->anchoredPosition = {_input.x * radius.x * handleRange, _input.y * radius.y * handleRange};
    }
}

void Joystick::OnPointerUp(platform::PointerEventData& /*eventData*/) {
    if (_isSuspended) return;
    _input = platform::Vector2::zero();
    CenterHandle();
}

void Joystick::OnInitializePotentialDrag(platform::PointerEventData& eventData) {
    if (!_isSuspended) eventData.useDragThreshold = false;
}

// The local point is relative to this rect's pivot. Adding pivot times size measures it from the
// lower left corner, and subtracting anchorMax times size measures it from the base's anchor. With
// size 1000 by 600, pivot 0.5 and anchorMax 0, (-300, -100) becomes (200, 200). A missing rect or
// failed conversion gives zero.
platform::Vector2 Joystick::ScreenPointToAnchoredPosition(platform::Vector2 screenPosition) const {
    auto* own = baseRect.Get();
    auto* base = background.Get();
    platform::Vector2 local;
    if (!own || !base || !platform::RectTransformUtility::ScreenToLocal(own, screenPosition, cam.Get(), local)) {
        return platform::Vector2::zero();
    }
    auto area = own->rect();
    platform::Vector2 size{area.width, area.height};
    return {local.x - base->anchorMax.x * size.x + own->pivot.x * size.x,
            local.y - base->anchorMax.y * size.y + own->pivot.y * size.y};
}

// The value supplies only the sign; with both axes in use, the angle of _input from up decides
// whether the axis counts. Input (0.3, 0.9) lies about 18 degrees from up, so horizontal gives 0
// and vertical 1. Between 22.5 and 67.5 degrees both count, which makes eight directions.
float Joystick::SnapFloat(float value, AxisOptions snapAxis) const {
    // Without this a resting stick would fall through to -1.
    if (value == 0.0f) return 0.0f;
    if (axisOptions != AxisOptions::Both) return value > 0.0f ? 1.0f : -1.0f;
    float angle = AngleDegrees(_input, platform::Vector2::up());
    if (snapAxis == AxisOptions::Horizontal) {
        if (angle < 22.5f || angle > 157.5f) return 0.0f;
        return value > 0.0f ? 1.0f : -1.0f;
    }
    if (angle > 67.5f && angle < 112.5f) return 0.0f;
    return value > 0.0f ? 1.0f : -1.0f;
}

// The base class ignores the pointer-up that follows while suspended, so the input, knob and base
// have to be reset here.
void Joystick::StopJoystick() {
    _isSuspended = true;
    _input = platform::Vector2::zero();
    CenterHandle();
    if (auto* base = background.Get()) base->anchoredPosition = _initialPosition;
}

void Joystick::ReactivateJoystick() {
    if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
    _isSuspended = false;
    _input = platform::Vector2::zero();
    CenterHandle();
}

void Joystick::SetActive(bool active) { gameObject()->SetActive(active); }

void Joystick::CenterHandle() {
    if (auto* knob = handle.Get()) knob->anchoredPosition = platform::Vector2::zero();
}

void Joystick::DescribeFields(platform::Fields<Joystick>& fields) {
    fields.Add("handleRange", &Joystick::handleRange)
        .Add("deadZone", &Joystick::deadZone)
        .Add("snapX", &Joystick::snapX)
        .Add("snapY", &Joystick::snapY)
        .Add("background", &Joystick::background)
        .Add("handle", &Joystick::handle);
}

void FloatingJoystick::OnPointerDown(platform::PointerEventData& eventData) {
    // The base moves first because the inherited handler measures the touch against it; the finger
    // then sits at its centre and the input starts near zero.
    if (auto* base = background.Get()) base->anchoredPosition = ScreenPointToAnchoredPosition(eventData.position);
    Joystick::OnPointerDown(eventData);
}

void FloatingJoystick::OnPointerUp(platform::PointerEventData& eventData) {
    if (auto* base = background.Get()) base->anchoredPosition = _initialPosition;
    Joystick::OnPointerUp(eventData);
}

void FloatingJoystick::DescribeFields(platform::Fields<FloatingJoystick>& fields) { fields.Inherit<Joystick>(); }

PLATFORM_REGISTER_TYPE(Joystick)
PLATFORM_REGISTER_TYPE(FloatingJoystick)

}  // namespace quorvex

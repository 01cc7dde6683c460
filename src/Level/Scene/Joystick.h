/*
 * Holds the settings, scene references and current vector of an on-screen stick, plus a variant
 * whose base follows the touch. The pointer handlers write the vector; Direction returns it with
 * optional snapping, and GetInput returns it as stored. The start position is protected so that
 * the variant can put the base back.
 */
#pragma once

#include <cstdint>

#include "platform/input/IDragHandler.h"
#include "platform/input/IInitializePotentialDragHandler.h"
#include "platform/input/IPointerDownHandler.h"
#include "platform/input/IPointerUpHandler.h"
#include "platform/math/Vector2.h"
#include "platform/render/Camera.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Canvas.h"

#include "Level/Interfaces/IQuorvexHudScreen.h"

namespace quorvex {

// In OnDrag, Horizontal forces y to 0 and Vertical forces x to 0. SnapFloat also takes these
// values to say which component it is given.
enum class AxisOptions : int32_t { Both = 0, Horizontal = 1, Vertical = 2 };

// The on-screen joystick: turns a drag on its base into an input of magnitude at most 1.
class Joystick : public platform::Component,
                 public IJoystick,
                 public platform::IPointerDownHandler,
                 public platform::IDragHandler,
                 public platform::IPointerUpHandler,
                 public platform::IInitializePotentialDragHandler {
public:
    Joystick() = default;
    Joystick(const Joystick& other);

    // Share of the base's half size that the knob travels at full input: 0.5 on a base 200 wide
    // moves it 50. The setter and OnStart make it non-negative.
    float handleRange = 1.0f;
    // Compared with the magnitude before it is limited to 1, so 0.2 ignores the inner fifth of the
    // radius.
    float deadZone = 0.0f;
    AxisOptions axisOptions = AxisOptions::Both;
    // Snapping happens on reading and yields -1, 0 or 1; the stored input stays continuous.
    bool snapX = false;
    bool snapY = false;
    platform::ObjectRef<platform::RectTransform> background;
    platform::ObjectRef<platform::RectTransform> handle;

    float Horizontal() const;
    float Vertical() const;
    platform::Vector2 Direction() const override { return {Horizontal(), Vertical()}; }
    platform::Vector2 GetInput() const { return _input; }

    float HandleRange() const { return handleRange; }
    void SetHandleRange(float value);
    float DeadZone() const { return deadZone; }
    void SetDeadZone(float value);

    void StopJoystick() override;
    void ReactivateJoystick();
    void SetActive(bool active) override;
    bool IsSuspended() const { return _isSuspended; }

    void OnPointerDown(platform::PointerEventData& eventData) override;
    void OnDrag(platform::PointerEventData& eventData) override;
    void OnPointerUp(platform::PointerEventData& eventData) override;
    void OnInitializePotentialDrag(platform::PointerEventData& eventData) override;
    platform::Vector2 ScreenPointToAnchoredPosition(platform::Vector2 screenPosition) const;

    static void DescribeFields(platform::Fields<Joystick>& fields);

protected:
    void OnStart() override;

    platform::ObjectRef<platform::RectTransform> baseRect;
    platform::ObjectRef<platform::Canvas> canvas;
    platform::ObjectRef<platform::Camera> cam;
    platform::Vector2 _input;
    // Set by StopJoystick and cleared only by ReactivateJoystick; SetActive leaves it as it is.
    bool _isSuspended = false;
    // Taken from the base in OnStart, so the base can be put back properly only after that has
    // run.
    platform::Vector2 _initialPosition;

private:
    float SnapFloat(float value, AxisOptions snapAxis) const;
    void CenterHandle();
};

// Its base jumps to where the finger touches down and returns when the finger lifts.
class FloatingJoystick : public Joystick {
public:
    void OnPointerDown(platform::PointerEventData& eventData) override;
    void OnPointerUp(platform::PointerEventData& eventData) override;

    static void DescribeFields(platform::Fields<FloatingJoystick>& fields);
};

}  // namespace quorvex

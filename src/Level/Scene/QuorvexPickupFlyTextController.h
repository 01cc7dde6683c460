/*
 * Shows pickup texts through the pool and live lists of the base class, supplying the start-up,
 * the fading and the wait between animation passes itself.
 */
#pragma once

#include <string>

#include "platform/math/Color.h"
#include "platform/math/Vector3.h"

#include "Level/Scene/LevelFlyTextControllerBase.h"

namespace quorvex {

// The texts of collected pickups, in one colour, animated every frame; the pool grows without cap.
class QuorvexPickupFlyTextController : public LevelFlyTextControllerBase {
public:
    QuorvexPickupFlyTextController() = default;
    QuorvexPickupFlyTextController(const QuorvexPickupFlyTextController& other) = default;

    // Added to the height of the given position; a negative value lowers the text.
    float _yOffset = 0.0f;
    // Its alpha holds only until ApplyAlpha writes one of its own.
    platform::Color _color = platform::Color::white();

    void ShowPickupText(platform::Vector3 position, const std::string& text);
    FlyTextUIComponent* GetFromPool();
    void SetupText(FlyTextUIComponent& view, platform::Vector3 position, const std::string& text);

    static void DescribeFields(platform::Fields<QuorvexPickupFlyTextController>& fields);

protected:
    void OnStart() override;
    void ApplyAlpha(FlyTextUIComponent& view, float alpha) override;
    platform::Task<> WaitForNextPass(platform::CancellationToken cancellationToken) override;
};

}  // namespace quorvex

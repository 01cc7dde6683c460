#pragma once

#include <string>

#include "UI/Screens/MenuScreen.h"
#include "UI/WindowAnimator.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"
#include "platform/text/TextLabel.h"

namespace platform {
template <typename Owner>
class Fields;
}

namespace quorvex {

// Offers the way to what the player lacks for an evolve skill: the store for coins ("GoToShop"),
// the trials for remnant ("GoToTrials"); "CloseButton" closes it.
class EvolveOutOfResource : public MenuScreen {
public:
    EvolveOutOfResource() = default;
    EvolveOutOfResource(const EvolveOutOfResource& other) = default;

    platform::ObjectRef<WindowAnimator> _windowAnimator;
    platform::ObjectRef<platform::TextLabel> _titleText;
    platform::ObjectRef<platform::GameObject> _goToShopButton;
    platform::ObjectRef<platform::GameObject> _goToTrialsButton;
    platform::ObjectRef<platform::GameObject> _coinsBackground;
    platform::ObjectRef<platform::GameObject> _remnantBackground;

    void SetupCorrectResource(bool isMissingCoins);
    void UpdateTitleText(const std::string& text);
    platform::Task<> Show(platform::CancellationToken token);
    platform::Task<> Hide(platform::CancellationToken token);

    static void DescribeFields(platform::Fields<EvolveOutOfResource>& fields);

protected:
    void OnAwake() override {}
    void OnDestroying() override {}
};

}  // namespace quorvex

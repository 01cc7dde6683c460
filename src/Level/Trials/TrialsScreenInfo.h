#pragma once

#include <cstdint>
#include <string>

#include "Rewards/ResourcePresenter/ResourceView.h"
#include "UI/Screens/MenuScreen.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/text/TextLabel.h"

namespace platform {
template <typename Owner>
class Fields;
}

namespace quorvex {

// One trial difficulty: map name, game modifiers and the one-time reward, with "StartButton" and
// "CloseButton".
class TrialsScreenInfo : public MenuScreen {
public:
    TrialsScreenInfo() = default;
    TrialsScreenInfo(const TrialsScreenInfo& other) = default;

    platform::ObjectRef<platform::TextLabel> _titleText;
    platform::ObjectRef<platform::TextLabel> _descriptionText;
    platform::ObjectRef<ResourceView> _remnantsReward;
    platform::ObjectRef<ResourceView> _gemsReward;
    platform::ObjectRef<ResourceView> _silverKeysReward;
    platform::ObjectRef<ResourceView> _goldKeysReward;
    platform::ObjectRef<platform::GameObject> _rewardsOverlay;

    void UpdateTextsOnScreen(const std::string& title, const std::string& description);
    // A view shows with its number when the amount is at least 1, else it hides.
    void UpdateRewards(int32_t gems, int32_t remnants, int32_t silverKeys, int32_t goldKeys);
    // The dark overlay of a reward already claimed, over the reward views playing their show.
    void OverlayRewards();

    static void DescribeFields(platform::Fields<TrialsScreenInfo>& fields);

protected:
    void OnAwake() override {}
    void OnDestroying() override {}
};

}  // namespace quorvex

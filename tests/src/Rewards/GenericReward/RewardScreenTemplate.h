/*
 * Builds the reward screen's object tree in code, so that tests can instantiate it without loading
 * content. The constructor creates a detached root, adds the screen component and fills its fields
 * with child objects and timelines; Child attaches each part below the root.
 */
#pragma once

#include <memory>
#include <string>

#include "Rewards/GenericReward/GenericRewardScreen.h"
#include "platform/render/animation/TimelineAsset.h"
#include "platform/scene/GameObject.h"
#include "platform/text/TextLabel.h"

namespace rewardscreen {

// The reward screen's template as the content writes it, with its three timelines of the given
// lengths (held here, since templates only name them).
struct Template {
    std::shared_ptr<platform::GameObject> root;
    std::shared_ptr<platform::TimelineAsset> show;
    std::shared_ptr<platform::TimelineAsset> tapToCollect;
    std::shared_ptr<platform::TimelineAsset> hide;

    // The screen test expects the show to last 0.5 seconds, so a change to that default has to be
    // matched there.
    explicit Template(double showSeconds = 0.5, double tapSeconds = 0.3, double hideSeconds = 0.2)
        : root(platform::GameObject::CreateDetached("GenericRewardScreen", platform::TransformKind::Rect)),
          show(std::make_shared<platform::TimelineAsset>("Show", showSeconds)),
          tapToCollect(std::make_shared<platform::TimelineAsset>("TapToCollect", tapSeconds)),
          hide(std::make_shared<platform::TimelineAsset>("Hide", hideSeconds)) {
        auto* screen = root->AddComponent<quorvex::GenericRewardScreen>();
        screen->_timelineDirector = root->AddComponent<platform::PlayableDirector>();
        screen->_showTimeline = show;
        screen->_showTapCollectTimeline = tapToCollect;
        screen->_hideTimeline = hide;
        auto* backdrop = Child("Backdrop");
        // The canvas group and the image share one object, and both start without catching
        // raycasts, so the backdrop lets input through until the screen turns blocking on.
        screen->_blackBackgroundCanvas = backdrop->AddComponent<platform::CanvasGroup>();
        screen->_blackBackgroundImage = backdrop->AddComponent<platform::Image>();
        screen->_blackBackgroundCanvas.Get()->blocksRaycasts = false;
        screen->_blackBackgroundImage.Get()->raycastTarget = false;
        auto* title = Child("Title");
        auto* animation = title->AddComponent<quorvex::TitleTextAnimation>();
        // The label sits on the same object as the animation that writes the title into it.
        animation->_textComponent = title->AddComponent<platform::TextLabel>();
        screen->_animatedTitle = animation;
        screen->_superGridLayoutGroup = Child("RewardGrid")->AddComponent<quorvex::SuperGridLayoutGroup>();
        screen->_directModeLayout = Child("DirectModeLayout")->transform();
        screen->_tapToContinueText = Child("TapToContinue");
    }

    // Returns a plain pointer although the only local owner ends here, so the new object must be
    // attached to the root first; the hierarchy then keeps it alive, and the pointer is good for
    // as long as the root.
    platform::GameObject* Child(const std::string& name) {
        auto object = platform::GameObject::CreateDetached(name, platform::TransformKind::Rect);
        object->transform()->SetParent(root->transform(), false);
        return object.get();
    }
};

}  // namespace rewardscreen

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/math/Vector2.h"
#include "platform/render/Sprite.h"
#include "platform/render/animation/PlayableDirector.h"
#include "platform/render/animation/TimelineAsset.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/RectTransform.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"
#include "platform/text/TextLabel.h"
#include "platform/ui/Image.h"

namespace quorvex {

// The node of one evolve skill: vines, idle and acquired timelines, tooltip anchor and red pip.
class EvolveSkillComponent : public platform::Component {
public:
    EvolveSkillComponent() = default;
    EvolveSkillComponent(const EvolveSkillComponent& other) = default;

    platform::ObjectRef<platform::PlayableDirector> _director;
    platform::ObjectRef<platform::TimelineAsset> _skillAcquiredTimelineAsset;
    platform::ObjectRef<platform::TimelineAsset> _idleTimelineAsset;
    platform::ObjectRef<platform::RectTransform> _tooltipLocator;
    platform::ObjectRef<platform::GameObject> _redPip;
    bool _isOnLeftSide = false;
    platform::ObjectRef<platform::Sprite> _takenVineSprite;
    platform::ObjectRef<platform::Sprite> _takenVineBoxSprite;
    std::vector<platform::ObjectRef<platform::Image>> _takenVineImages;
    std::vector<platform::ObjectRef<platform::Image>> _takenVineBoxImages;

    // None when the node's transform is not a rectangle.
    platform::RectTransform* GetRectTransform() const;
    // Out of range without box images.
    platform::RectTransform* GetBoxImageRectTransform() const;
    void SetTooltipLocatorPosition(bool isSmallSkill);
    bool IsOnLeftSide() const { return _isOnLeftSide; }
    platform::RectTransform* GetTooltipLocator() const { return _tooltipLocator.Get(); }
    void SetVineAsTaken();
    // Loops until cancelled or the player stops.
    platform::Task<> PlayIdleAnimation(platform::CancellationToken cancellationToken);
    // Ends on the timeline's last frame, which stays shown.
    platform::Task<> PlaySkillAcquired(platform::CancellationToken cancellationToken);
    // A right-side node's pip stands 26 units left of its set position, however often it is shown.
    void SetRedPipActive(bool isActive);

    static void DescribeFields(platform::Fields<EvolveSkillComponent>& fields);

private:
    std::optional<platform::Vector2> _redPipSetPosition;
};

class EvolveButtonComponent : public platform::Component {
public:
    platform::ObjectRef<platform::TextLabel> _buttonText;
    platform::ObjectRef<platform::TextLabel> _buyText;
    platform::ObjectRef<platform::GameObject> _redPip;

    // Turns red when the amount is short; never turns back.
    void SetTextColor(bool hasEnoughAmount);
    void SetIconCurrency(int32_t iconIndex);
    void SetEvolveButtonText(std::string text);
    void SetRedPipActive(bool isActive);

    static void DescribeFields(platform::Fields<EvolveButtonComponent>& fields);
};

class EvolveLevelRequiredComponent : public platform::Component {
public:
    platform::ObjectRef<platform::TextLabel> _evolveLevelReqText;

    void SetEvolveLevelReqText(std::string evolveLevelReqText);

    static void DescribeFields(platform::Fields<EvolveLevelRequiredComponent>& fields);
};

}  // namespace quorvex

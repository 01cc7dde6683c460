#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Data/Tooltips/TooltipDataWrapper.h"
#include "UI/Evolve/EvolveWidgets.h"
#include "UI/Screens/MenuScreen.h"
#include "platform/render/Sprite.h"
#include "platform/render/animation/AnimationCurve.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Transform.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"

namespace platform {
template <typename Owner>
class Fields;
}

namespace quorvex {

// The evolve page's skill tree: small skills for coins and big ones for remnant, joined by vines,
// with a liquid that rises one step per small skill acquired. It only shows and animates; the hub
// decides what is bought.
class EvolveScreen : public MenuScreen {
public:
    // What one acquired small skill moves the tree by.
    static constexpr float ContentStepPerSmallSkill = 45.0f;
    static constexpr float LiquidStepPerSmallSkill = 46.0f;

    EvolveScreen() = default;
    EvolveScreen(const EvolveScreen& other) = default;

    std::vector<platform::ObjectRef<EvolveSkillComponent>> _evolveSkillComponents;
    std::vector<platform::ObjectRef<EvolveSkillComponent>> _evolveBigSkillComponents;
    platform::ObjectRef<platform::Transform> _content;
    TooltipDataWrapper _evolveTooltipLeftSide;
    TooltipDataWrapper _evolveTooltipRightSide;
    TooltipDataWrapper _evolveTooltipBigSkill;
    platform::ObjectRef<platform::ScrollRect> _scrollRect;
    std::vector<platform::ObjectRef<platform::Image>> _bigSkillBottomVines;
    platform::ObjectRef<platform::Sprite> _greenVineSprite;
    platform::ObjectRef<platform::RectTransform> _liquidRectTransform;
    platform::AnimationCurve _liquidAnimationCurve;
    float _liquidRiseDuration = 0.5f;
    float _delayBetweenVineAndRise = 0.3f;

    // The two numbers are the acquired counts of each line; relative to the screen as created,
    // so the hub lays out each fresh screen once.
    void UpdateEvolveScreen(int32_t smallSkillIndex, int32_t bigSkillIndex);
    bool IsClickedSmallComponentOnLeftSide(int32_t skillIndex) const;
    const TooltipDataWrapper& GetEvolveTooltipData(int32_t skillIndex, bool isSmallSkill) const;
    platform::RectTransform* UpdateAndGetTooltipLocator(int32_t skillIndex, bool isSmallSkill);
    void HandleScrollRect(bool shouldEnable);
    EvolveSkillComponent* GetFirstSmallComponent() const;
    // None outside the line.
    EvolveSkillComponent* GetSkillComponent(int32_t skillIndex, bool isSmallSkill) const;
    // An index outside the line does nothing.
    void SetSkillRedPip(int32_t skillIndex, bool isSmallSkill, bool isActive);
    void UpdateBigSkillBottomVines();
    platform::Task<> PlaySkillAcquiredAnimation(bool isSmallSkill, int32_t skillIndex, platform::CancellationToken cancellationToken);
    // Writes nothing after its last frame: the height stays where the curve stood then.
    platform::Task<> PlayLiquidRiseAnimation(platform::CancellationToken cancellationToken);

    static void DescribeFields(platform::Fields<EvolveScreen>& fields);

protected:
    void OnAwake() override;
    void OnDestroying() override;

private:
    const std::vector<platform::ObjectRef<EvolveSkillComponent>>& Line(bool isSmallSkill) const {
        return isSmallSkill ? _evolveSkillComponents : _evolveBigSkillComponents;
    }
    void StartIdle(EvolveSkillComponent* node);

    // Ends the idle loops the screen started; each screen makes its own when it wakes.
    std::shared_ptr<platform::CancellationTokenSource> _destroyCts;
};

}  // namespace quorvex

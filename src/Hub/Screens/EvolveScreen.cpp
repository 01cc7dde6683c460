/*
 * Turns the acquired counts of two skill lines into a laid-out tree and animates each new
 * purchase. GetSkillComponent is the bounds-checked lookup behind the node methods, and an
 * acquired count doubles as the index of the next node to get, which is the one that idles.
 * UpdateEvolveScreen places everything at once. PlaySkillAcquiredAnimation then moves it on by one
 * node: vine, short delay, liquid for a small skill, idle on the following node. The idle loops
 * share a cancellation source made in OnAwake, so waking has to come first.
 */
#include "Hub/Screens/EvolveScreen.h"

#include <algorithm>

#include "Constants/ForgetContexts.h"
#include "Data/Tooltips/TooltipFieldCodecs.h"
#include "Utils/TaskExtensions.h"
#include "platform/Exceptions.h"
#include "platform/render/animation/AnimationCurveCodec.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/Fields.h"
#include "platform/tasks/SuppressCancellationThrow.h"
#include "platform/tasks/Waits.h"

namespace quorvex {

void EvolveScreen::OnAwake() { _destroyCts = std::make_shared<platform::CancellationTokenSource>(); }

void EvolveScreen::OnDestroying() {
    if (_destroyCts) _destroyCts->Cancel();
}

// Returns null for an index outside the line and also for a slot whose reference is empty, so
// callers need a single null test.
EvolveSkillComponent* EvolveScreen::GetSkillComponent(int32_t skillIndex, bool isSmallSkill) const {
    const auto& line = Line(isSmallSkill);
    if (skillIndex < 0 || skillIndex >= static_cast<int32_t>(line.size())) return nullptr;
    return line[static_cast<size_t>(skillIndex)].Get();
}

void EvolveScreen::StartIdle(EvolveSkillComponent* node) {
    // Without the source from OnAwake there is no token to end the loop with, so no idle starts.
    if (!node || !_destroyCts) return;
    TaskExtensions::ForgetQuietly(node->PlayIdleAnimation(_destroyCts->Token()), ForgetContexts::EvolveScreen1);
}

// With 3 small skills acquired the content moves down by 3 * 45 = 135 and the liquid grows by 3 *
// 46 = 138. Both are added to the current values, so a second call would shift them again.
void EvolveScreen::UpdateEvolveScreen(int32_t smallSkillIndex, int32_t bigSkillIndex) {
    if (platform::Transform* content = _content.Get()) {
        const platform::Vector3 position = content->localPosition();
        content->SetLocalPosition({position.x, position.y - ContentStepPerSmallSkill * static_cast<float>(smallSkillIndex), position.z});
    }
    if (platform::RectTransform* liquid = _liquidRectTransform.Get())
        liquid->sizeDelta = {liquid->sizeDelta.x, liquid->rect().height + LiquidStepPerSmallSkill * static_cast<float>(smallSkillIndex)};
    // A count of 3 marks nodes 0, 1 and 2. The min keeps a count larger than the line from reading
    // past its end.
    for (int32_t i = 0; i < std::min<int32_t>(smallSkillIndex, static_cast<int32_t>(_evolveSkillComponents.size())); ++i)
        if (EvolveSkillComponent* node = _evolveSkillComponents[static_cast<size_t>(i)].Get()) node->SetVineAsTaken();
    for (int32_t i = 0; i < std::min<int32_t>(bigSkillIndex, static_cast<int32_t>(_evolveBigSkillComponents.size())); ++i)
        if (EvolveSkillComponent* node = _evolveBigSkillComponents[static_cast<size_t>(i)].Get()) node->SetVineAsTaken();
    // The counts serve as indices here: after 3 skills, node 3 idles. On a finished line the
    // lookup gives null and StartIdle ignores it.
    StartIdle(GetSkillComponent(smallSkillIndex, true));
    StartIdle(GetSkillComponent(bigSkillIndex, false));
}

// Neither true nor false would be a right answer for a missing node, so this throws where
// SetSkillRedPip does nothing.
bool EvolveScreen::IsClickedSmallComponentOnLeftSide(int32_t skillIndex) const {
    EvolveSkillComponent* node = GetSkillComponent(skillIndex, true);
    if (!node) throw platform::ArgumentOutOfRangeException("skillIndex");
    return node->IsOnLeftSide();
}

// Big skills share one tooltip, so their index is not checked; a small index without a node
// throws.
const TooltipDataWrapper& EvolveScreen::GetEvolveTooltipData(int32_t skillIndex, bool isSmallSkill) const {
    if (!isSmallSkill) return _evolveTooltipBigSkill;
    return IsClickedSmallComponentOnLeftSide(skillIndex) ? _evolveTooltipLeftSide : _evolveTooltipRightSide;
}

// The locator is positioned before it is handed out, so the caller can place the tooltip from it
// straight away.
platform::RectTransform* EvolveScreen::UpdateAndGetTooltipLocator(int32_t skillIndex, bool isSmallSkill) {
    EvolveSkillComponent* node = GetSkillComponent(skillIndex, isSmallSkill);
    if (!node) throw platform::ArgumentOutOfRangeException("skillIndex");
    node->SetTooltipLocatorPosition(isSmallSkill);
    return node->GetTooltipLocator();
}

void EvolveScreen::HandleScrollRect(bool shouldEnable) {
    if (platform::ScrollRect* scroll = _scrollRect.Get()) scroll->SetEnabled(shouldEnable);
}

EvolveSkillComponent* EvolveScreen::GetFirstSmallComponent() const { return GetSkillComponent(0, true); }

void EvolveScreen::SetSkillRedPip(int32_t skillIndex, bool isSmallSkill, bool isActive) {
    if (EvolveSkillComponent* node = GetSkillComponent(skillIndex, isSmallSkill)) node->SetRedPipActive(isActive);
}

void EvolveScreen::UpdateBigSkillBottomVines() {
    for (const auto& vine : _bigSkillBottomVines)
        if (platform::Image* image = vine.Get()) image->sprite = _greenVineSprite;
}

platform::Task<> EvolveScreen::PlaySkillAcquiredAnimation(bool isSmallSkill, int32_t skillIndex, platform::CancellationToken cancellationToken) {
    auto self = KeepAlive<EvolveScreen>();
    EvolveSkillComponent* node = GetSkillComponent(skillIndex, isSmallSkill);
    if (!node) throw platform::ArgumentOutOfRangeException("skillIndex");
    // Not awaited: the node's animation runs on while the delay below counts from its start.
    TaskExtensions::ForgetQuietly(node->PlaySkillAcquired(cancellationToken), ForgetContexts::EvolveScreen2);
    auto delay = platform::Delay(_delayBetweenVineAndRise, cancellationToken);
    co_await delay;
    if (isSmallSkill) {
        platform::Task<> rise = PlayLiquidRiseAnimation(cancellationToken);
        co_await rise;
    }
    // The screen may have been destroyed during the waits, and then no new idle loop may start.
    if (IsDestroyed()) co_return;
    StartIdle(GetSkillComponent(skillIndex + 1, isSmallSkill));
}

// Adds the curve's value times one step to the height found at the start: from 460, a curve value
// of 0.5 gives 460 + 23 = 483.
platform::Task<> EvolveScreen::PlayLiquidRiseAnimation(platform::CancellationToken cancellationToken) {
    auto self = KeepAlive<EvolveScreen>();
    platform::ObjectRef<platform::RectTransform> liquid = _liquidRectTransform;
    if (!liquid.Get()) co_return;
    const float start = liquid->rect().height;
    float elapsed = 0.0f;
    // A duration of zero skips the loop, which also keeps the division below from dividing by
    // zero.
    while (elapsed < _liquidRiseDuration && !cancellationToken.IsCancellationRequested()) {
        const float t = std::clamp(elapsed / _liquidRiseDuration, 0.0f, 1.0f);
        // Looked up again on each pass, since the liquid can go away between frames.
        platform::RectTransform* rect = liquid.Get();
        if (!rect) co_return;
        rect->sizeDelta = {rect->sizeDelta.x, start + LiquidStepPerSmallSkill * _liquidAnimationCurve.Evaluate(t)};
        elapsed += platform::Runtime::Current().deltaTime();
        // A cancelled wait comes back as a value instead of an exception; the loop condition then
        // sees the token and ends the rise quietly.
        platform::Task<bool> frame = platform::SuppressCancellationThrow(platform::NextFrame(platform::Phase::Update, cancellationToken).ToTask());
        co_await frame;
    }
}

void EvolveScreen::DescribeFields(platform::Fields<EvolveScreen>& fields) {
    using S = EvolveScreen;
    fields.Add("_evolveSkillComponents", &S::_evolveSkillComponents)
        .Add("_evolveBigSkillComponents", &S::_evolveBigSkillComponents)
        .Add("_content", &S::_content)
        .Add("_evolveTooltipLeftSide", &S::_evolveTooltipLeftSide)
        .Add("_evolveTooltipRightSide", &S::_evolveTooltipRightSide)
        .Add("_evolveTooltipBigSkill", &S::_evolveTooltipBigSkill)
        .Add("_scrollRect", &S::_scrollRect)
        .Add("_bigSkillBottomVines", &S::_bigSkillBottomVines)
        .Add("_greenVineSprite", &S::_greenVineSprite)
        .Add("_liquidRectTransform", &S::_liquidRectTransform)
        .Add("_liquidAnimationCurve", &S::_liquidAnimationCurve)
        .Add("_liquidRiseDuration", &S::_liquidRiseDuration)
        .Add("_delayBetweenVineAndRise", &S::_delayBetweenVineAndRise);
}

PLATFORM_REGISTER_TYPE(EvolveScreen)

}  // namespace quorvex

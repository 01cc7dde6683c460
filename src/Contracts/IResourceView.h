/*
 * Drives one reward or price from set-up through its show, hover and hide animations. Callers set
 * the icon, amount, layout and animation positions with plain calls, then await the animated steps
 * as cancellable tasks. The immediate show and hide calls return nothing to wait for. A completion
 * handle passed to the hide step carries the landing back to the code that presents the reward.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "Data/Presentation/ICompleteHandle.h"
#include "Data/Presentation/ResourcePresentationAnimation.h"
#include "Data/ResourceType.h"
#include "platform/math/Vector3.h"
#include "platform/math/Vector4.h"
#include "platform/render/animation/AnimationCurve.h"
#include "platform/render/animation/PlayableDirector.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"
#include "platform/text/TextAlignment.h"
#include "platform/ui/Image.h"

namespace quorvex {

// One shown reward or price. Implemented by an interface component, whose own gameObject()
// answers the first member.
class IResourceView {
public:
    virtual ~IResourceView() = default;

    virtual platform::GameObject* gameObject() const = 0;
    virtual bool IsAmountHidden() const = 0;
    virtual std::string ResourceId() const = 0;
    virtual platform::ObjectRef<platform::Image> ResourceIcon() const = 0;
    virtual void SetResourceIcon(platform::ObjectRef<platform::Image> icon) = 0;
    virtual platform::ObjectRef<platform::GameObject> FrameImage() const = 0;
    virtual bool HasCustomAnimation() const = 0;
    virtual void SetHasCustomAnimation(bool hasCustomAnimation) = 0;
    virtual ResourceType GetResourceType() const = 0;
    virtual platform::ObjectRef<platform::GameObject> GetContentRoot() const = 0;
    virtual platform::ObjectRef<platform::PlayableDirector> GetTimelineDirector() const = 0;
    // Takes the type together with an identifier, so two resources of one type can be told apart.
    virtual bool HasResourceData(ResourceType resourceType, const std::string& identifier) const = 0;
    virtual void SetSize(float width, float height) = 0;
    virtual void SetFontSize(float fontSize) = 0;
    // The flag runs opposite to the one of EnableText: true means hidden here, shown there.
    virtual void SetHideAmount(bool isAmountHidden) = 0;
    virtual void EnableText(bool shouldEnable) = 0;
    virtual void EnableParticle(bool shouldEnable) = 0;
    virtual void SetTextAlignment(platform::TextAlignment textAlignmentOptions) = 0;
    // Left, top, right and bottom.
    virtual void SetTextMargin(platform::Vector4 textPadding) = 0;
    virtual void DisableCanvasSorting() = 0;
    // The range is -32768 to 32767; a wider integer variable passed here is narrowed implicitly,
    // so 40000 would arrive as -25536.
    virtual void SetLayerOrder(int16_t layer) = 0;
    // Takes the amount as text, so the caller formats the number first; AnimateValue takes numbers
    // instead.
    virtual void SetValue(const std::string& amount) = 0;
    virtual void EnableCanvasSorting(bool shouldEnable) = 0;
    virtual std::string GetTextValue() const = 0;
    virtual void SetTextValue(const std::string& text) = 0;
    // The 64-bit bounds admit amounts above 2147483647. Duration is in seconds, and the time step
    // is a separate argument.
    virtual platform::Task<> AnimateValue(int64_t from, int64_t to, float durationSeconds, float updateTimestep,
                                          platform::CancellationToken cancellationToken) = 0;
    virtual void ToggleContentVisibility(bool show) = 0;
    virtual void SetAnimationToPos(platform::Vector3 targetPos, bool isInLocalSpace) = 0;
    // Calling an empty std::function throws std::bad_function_call, so an implementation must test
    // a callback that may be empty before it calls it. Callbacks and handles are taken by value,
    // which lets a task keep its own copies after the caller's variables are gone.
    virtual platform::Task<> ShowAnimated(std::function<void()> onStartCallback, int32_t sequencingNumber,
                                          platform::CancellationToken cancellationToken) = 0;
    // The handle is completed when the view has landed, also after a cancellation.
    virtual platform::Task<> HideAnimated(std::function<void()> onStartCallback, int32_t sequencingNumber,
                                          std::shared_ptr<ICompleteHandle> completeHandle,
                                          std::function<void()> particleDiedCallback,
                                          platform::CancellationToken cancellationToken) = 0;
    virtual platform::Task<> PlayHover(platform::CancellationToken cancellationToken) = 0;
    virtual void ShowImmediate() = 0;
    virtual void HideImmediate() = 0;
    virtual void HideResourceContentRoot() = 0;
    virtual void SetInvisible() = 0;
    virtual void SetIsInLocalSpace(bool isInLocalSpace) = 0;
    // Overloads the hover call that takes just a token. A class that overrides one of the two
    // hides the other from calls made through that class, unless it overrides both or adds a
    // using-declaration.
    virtual platform::Task<> PlayHover(double initialTime, platform::CancellationToken cancellationToken) = 0;
    virtual void SetAnimationFromPos(platform::Vector3 destinationPos) = 0;
    // Shared ownership lets several views use one animation record, so a change made to that
    // record reaches each view holding it.
    virtual void SetPresentationAnimation(std::shared_ptr<ResourcePresentationAnimation> presentationAnimation) = 0;
    virtual void SetResourcePosition(platform::Vector3 destinationPos) = 0;
    // The curve is passed by value, unlike the shared animation record.
    virtual void SetPresentationAnimationHideContentScale(platform::AnimationCurve hideContentScale) = 0;
    virtual void PlayShowAnimation() = 0;
};

}  // namespace quorvex

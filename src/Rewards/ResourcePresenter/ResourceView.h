/*
 * Presents a resource and its amount as a scene component that is driven through IResourceView. A
 * caller stores state first, such as the target position and the presentation settings, and then
 * awaits a show, hide or hover call. The inline setters for flags and references only write a
 * field, whereas both inline position setters go straight on to PlaceAt.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Contracts/IResourceView.h"
#include "platform/math/Vector3.h"
#include "platform/render/animation/PlayableDirector.h"
#include "platform/render/animation/TimelineAsset.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/RectTransform.h"
#include "platform/text/TextLabel.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"

namespace quorvex {

// One shown reward or price: an icon, an optional frame, an amount and a particle image inside a
// content object that scales while the view flies. It flies along curves or plays timelines, as
// the presentation settings it is handed say.
class ResourceView : public platform::Component, public IResourceView {
public:
    ResourceView();
    // Copies each member, so the copy starts with the source's run-time animation flag and target
    // position, and both views point at the same _presentationAnimation object until one of them
    // is given another.
    ResourceView(const ResourceView& other) = default;

    // The Component:: qualifier is needed: an unqualified call would resolve to this override and
    // recurse without end.
    platform::GameObject* gameObject() const override { return Component::gameObject(); }
    bool IsAmountHidden() const override { return _hideAmount; }
    std::string ResourceId() const override { return _resourceId; }
    platform::ObjectRef<platform::Image> ResourceIcon() const override { return _icon; }
    // Swaps which Image the view refers to and leaves the sprites of the old and the new image
    // alone; SetIcon is the call that takes a sprite.
    void SetResourceIcon(platform::ObjectRef<platform::Image> icon) override { _icon = icon; }
    platform::ObjectRef<platform::GameObject> FrameImage() const override { return _frameImage; }
    bool HasCustomAnimation() const override { return _hasCustomAnimationAtRunTime; }
    // Writes the run-time flag that HasCustomAnimation reports, not the field _hasCustomAnimation,
    // so a template's value has no effect on the answer.
    void SetHasCustomAnimation(bool hasCustomAnimation) override { _hasCustomAnimationAtRunTime = hasCustomAnimation; }
    ResourceType GetResourceType() const override { return _resourceType; }
    platform::ObjectRef<platform::GameObject> GetContentRoot() const override { return _contentRoot; }
    platform::ObjectRef<platform::PlayableDirector> GetTimelineDirector() const override { return _timelineDirector; }
    bool HasResourceData(ResourceType resourceType, const std::string& identifier) const override;
    void SetSize(float width, float height) override;
    void SetFontSize(float fontSize) override;
    void SetHideAmount(bool isAmountHidden) override { _hideAmount = isAmountHidden; }
    void EnableText(bool shouldEnable) override;
    void EnableParticle(bool shouldEnable) override;
    void SetTextAlignment(platform::TextAlignment textAlignmentOptions) override;
    void SetTextMargin(platform::Vector4 textPadding) override;
    void DisableCanvasSorting() override;
    void SetLayerOrder(int16_t layer) override;
    // Text goes straight to SetTextValue, so both names give the same result. On a ResourceView a
    // whole number such as 250 picks the int64_t overload further down, because it does not
    // convert to std::string.
    void SetValue(const std::string& amount) override { SetTextValue(amount); }
    void EnableCanvasSorting(bool shouldEnable) override;
    std::string GetTextValue() const override;
    void SetTextValue(const std::string& text) override;
    // Views show their final amount at once.
    platform::Task<> AnimateValue(int64_t from, int64_t to, float durationSeconds, float updateTimestep,
                                  platform::CancellationToken cancellationToken) override;
    void ToggleContentVisibility(bool show) override;
    void SetAnimationToPos(platform::Vector3 targetPos, bool isInLocalSpace) override;
    // The callback and the token come by value, as in the other awaited calls: a coroutine keeps
    // its own copies of such parameters, while a reference could dangle after the first
    // suspension, once the caller has moved on.
    platform::Task<> ShowAnimated(std::function<void()> onStartCallback, int32_t sequencingNumber,
                                  platform::CancellationToken cancellationToken) override;
    platform::Task<> HideAnimated(std::function<void()> onStartCallback, int32_t sequencingNumber,
                                  std::shared_ptr<ICompleteHandle> completeHandle,
                                  std::function<void()> particleDiedCallback,
                                  platform::CancellationToken cancellationToken) override;
    platform::Task<> PlayHover(platform::CancellationToken cancellationToken) override;
    void ShowImmediate() override;
    void HideImmediate() override;
    void HideResourceContentRoot() override;
    void SetInvisible() override;
    // Changes the flag alone. A _targetPos stored earlier is not converted, so flag and target
    // have to be kept in the same space.
    void SetIsInLocalSpace(bool isInLocalSpace) override { _isInLocalSpace = isInLocalSpace; }
    platform::Task<> PlayHover(double initialTime, platform::CancellationToken cancellationToken) override;
    // There is no field for a start point: the position is handed to PlaceAt right away, exactly
    // as SetResourcePosition does.
    void SetAnimationFromPos(platform::Vector3 destinationPos) override { PlaceAt(destinationPos); }
    void SetPresentationAnimation(std::shared_ptr<ResourcePresentationAnimation> presentationAnimation) override;
    void SetResourcePosition(platform::Vector3 destinationPos) override { PlaceAt(destinationPos); }
    void SetPresentationAnimationHideContentScale(platform::AnimationCurve hideContentScale) override;
    void PlayShowAnimation() override;

    void SetIcon(platform::ObjectRef<platform::Sprite> sprite);
    void Setup(const std::string& resourceId, platform::ObjectRef<platform::Sprite> icon);
    void SetValue(int64_t amount);

    // Waits the delay of its place in the sequence, then moves from `from` to `to` by the curves.
    platform::Task<> DynamicPresentation(std::function<void()> onStartCallback, int32_t sequencingNumber,
                                         platform::Vector3 from, platform::Vector3 to, float duration,
                                         float delayBetweenRewards, platform::AnimationCurve curveX,
                                         platform::AnimationCurve curveY, platform::AnimationCurve contentScaleCurve,
                                         platform::CancellationToken cancellationToken);
    // Plays the timeline and waits until it has ended or the player is gone.
    platform::Task<> StaticPresentation(platform::ObjectRef<platform::TimelineAsset> timeline,
                                        platform::CancellationToken cancellationToken);

    // Returns a reference to the member, not a copy. It can be null, and a caller that must keep
    // the settings past the view's life or a later change has to copy the pointer.
    const std::shared_ptr<ResourcePresentationAnimation>& presentationAnimation() const { return _presentationAnimation; }
    platform::Vector3 targetPos() const { return _targetPos; }
    bool isInLocalSpace() const { return _isInLocalSpace; }

    // The braces value-initialise the field, so GetResourceType does not read an indeterminate
    // value on a view that has not been set up.
    ResourceType _resourceType{};
    std::string _resourceId;
    platform::ObjectRef<platform::GameObject> _contentRoot;
    platform::ObjectRef<platform::RectTransform> _contentTransform;
    platform::ObjectRef<platform::RectTransform> _viewRect;
    platform::ObjectRef<platform::LayoutElement> _layoutElement;
    platform::ObjectRef<platform::Canvas> _canvas;
    platform::ObjectRef<platform::Image> _icon;
    platform::ObjectRef<platform::GameObject> _frameImage;
    platform::ObjectRef<platform::GameObject> _particleImage;
    platform::ObjectRef<platform::TextLabel> _amountText;
    platform::ObjectRef<platform::PlayableDirector> _timelineDirector;
    platform::ObjectRef<platform::TimelineAsset> _hoverTimeline;
    platform::ObjectRef<platform::TimelineAsset> _showTimeline;
    platform::Vector3 _targetPos;
    bool _isInLocalSpace = false;
    bool _hideAmount = false;
    // Read from templates and never consulted: callers set the run-time flag.
    bool _hasCustomAnimation = false;

    static void DescribeFields(platform::Fields<ResourceView>& fields);

private:
    platform::Vector3 CurrentPosition() const;
    void PlaceAt(platform::Vector3 position);
    void SetContentScale(float scale);
    platform::Task<> ShowByTimeline(std::function<void()> onStartCallback, int32_t sequencingNumber,
                                    platform::CancellationToken cancellationToken);

    // Shared ownership: copies of the view hold the same object, so a change made to it in place
    // shows up in each of them.
    std::shared_ptr<ResourcePresentationAnimation> _presentationAnimation;
    bool _hasCustomAnimationAtRunTime = false;
};

}  // namespace quorvex

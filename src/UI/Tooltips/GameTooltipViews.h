/*
 * Declares the tooltip views and the helper behind those that show resources. Each view receives
 * its content as request data through ResolveRequestData, and its fields hold references to the
 * labels or the container it works on. Two of the views also implement a second interface that
 * hands them a handler for presenting resources. That handler arrives by a call separate from the
 * request data, so the two calls have to be coordinated by the owner of the view.
 */
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "Data/Resources/IResourceGroup.h"
#include "Data/Tooltips/TooltipResourcesPresentationData.h"
#include "Messages/Resource/Presentation.h"
#include "UI/Tooltips/GameTooltipViewBase.h"
#include "platform/messaging/IRequestHandler.h"
#include "platform/render/animation/PlayableDirector.h"
#include "platform/render/animation/TimelineAsset.h"
#include "platform/scene/GameObject.h"
#include "platform/text/TextLabel.h"

namespace quorvex {

using ResourcePresentHandler = platform::IRequestHandler<ResourcePresentRequest, ResourcePresentResponse>;

// Kept apart from GameTooltipViewBase, so text-only views carry no handler method they have no use
// for.
class IGameTooltipViewWithResources {
public:
    virtual ~IGameTooltipViewWithResources() = default;
    virtual void ResolveResourcePresentationHandler(std::shared_ptr<ResourcePresentHandler> handler) = 0;
};

// Has static methods only and no state. The handler and the container come in as raw pointers, so
// the caller keeps ownership of both.
class GameTooltipViewHelper {
public:
    // Builds the content's resource views under the container.
    static void ResolveRequestData(const std::shared_ptr<ITooltipRequestData>& requestData,
                                   ResourcePresentHandler* presentHandler, platform::RectTransform* container);
    // The group comes back as a shared pointer beside the data, so it stays alive for as long as
    // the caller holds the pair.
    static std::pair<TooltipResourcesPresentationData, std::shared_ptr<IResourceGroup>>
    GetResourcePresentationDataFromRequestData(const std::shared_ptr<ITooltipRequestData>& requestData);
};

class GameTooltipViewTextOnly : public GameTooltipViewBase {
public:
    std::vector<platform::ObjectRef<platform::TextLabel>> _texts;

    void ResolveRequestData(const std::shared_ptr<ITooltipRequestData>& requestData) override;

    static void DescribeFields(platform::Fields<GameTooltipViewTextOnly>& fields);
};

// Inherits ResolveRequestData unchanged. Filling the texts and playing the timeline are therefore
// two methods, and PlayAnimation is not part of the text view's interface.
class GameTooltipViewTextOnlyWithAnimation : public GameTooltipViewTextOnly {
public:
    platform::ObjectRef<platform::PlayableDirector> _timelinePlayer;
    platform::ObjectRef<platform::TimelineAsset> _animation;

    platform::Task<> PlayAnimation(platform::CancellationToken cancellationToken);

    // Static and so not virtual: it hides the method of the same name in the text view, which
    // takes a different Fields type.
    static void DescribeFields(platform::Fields<GameTooltipViewTextOnlyWithAnimation>& fields);
};

class GameTooltipViewTextAndResources : public GameTooltipViewBase, public IGameTooltipViewWithResources {
public:
    platform::ObjectRef<platform::RectTransform> _resourceContainer;
    std::vector<platform::ObjectRef<platform::TextLabel>> _texts;

    void ResolveRequestData(const std::shared_ptr<ITooltipRequestData>& requestData) override;
    // Stores the handler and does nothing more. Request data resolved before this call is not
    // resolved again by it.
    void ResolveResourcePresentationHandler(std::shared_ptr<ResourcePresentHandler> handler) override {
        _presentResourceHandler = std::move(handler);
    }

    static void DescribeFields(platform::Fields<GameTooltipViewTextAndResources>& fields);

private:
    // Shared ownership keeps the handler alive while the view holds it. It is null until
    // ResolveResourcePresentationHandler has been called.
    std::shared_ptr<ResourcePresentHandler> _presentResourceHandler;
};

class GameTooltipViewResourcesOnly : public GameTooltipViewBase, public IGameTooltipViewWithResources {
public:
    platform::ObjectRef<platform::RectTransform> _resourceContainer;

    void ResolveRequestData(const std::shared_ptr<ITooltipRequestData>& requestData) override;
    // Replaces an earlier handler, if there was one, without touching resource views that already
    // exist.
    void ResolveResourcePresentationHandler(std::shared_ptr<ResourcePresentHandler> handler) override {
        _presentResourceHandler = std::move(handler);
    }

    static void DescribeFields(platform::Fields<GameTooltipViewResourcesOnly>& fields);

private:
    std::shared_ptr<ResourcePresentHandler> _presentResourceHandler;
};

// Derives from the base view alone, so it takes no resource handler.
class EvolveTooltipViewTextOnly : public GameTooltipViewBase {
public:
    std::vector<platform::ObjectRef<platform::TextLabel>> _topTypeTexts;
    std::vector<platform::ObjectRef<platform::TextLabel>> _topValueTexts;
    std::vector<platform::ObjectRef<platform::TextLabel>> _skillTitleTexts;
    std::vector<platform::ObjectRef<platform::TextLabel>> _skillDescriptionTexts;
    platform::ObjectRef<platform::GameObject> _redPip;

    void ResolveRequestData(const std::shared_ptr<ITooltipRequestData>& requestData) override;
    void HideTopValueAndTitleTexts();
    void SetRedPipActive(bool active);

    static void DescribeFields(platform::Fields<EvolveTooltipViewTextOnly>& fields);
};

}  // namespace quorvex

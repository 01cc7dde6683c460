/*
 * Backs the hub's developer page: the constructor adds the options, and each option's callback
 * goes through this object to a service of the hub scope. The scope's container is held weakly and
 * locked again on each run, so the page neither keeps the hub alive nor stores its services. The
 * target chapter is the one piece of state: the number option edits it and the chapter button
 * reads it.
 */
#include "App/Scopes/MetagameScopeDebugOptions.h"

#ifndef NDEBUG

#include <string>
#include <utility>

#include "Messages/App/Reset.h"
#include "Messages/PlayerState/Chapter.h"
#include "Hub/Chapters/IMetaChapterSystem.h"
#include "Hub/RateUs/IRateUsSystem.h"
#include "platform/Exceptions.h"
#include "platform/devpanel/DevOption.h"
#include "platform/messaging/IRequestHandler.h"

namespace quorvex {

namespace {

constexpr const char* kChapters = "Chapters";
constexpr const char* kRateUs = "RateUs";

}  // namespace

MetagameScopeDebugOptions::MetagameScopeDebugOptions(std::weak_ptr<platform::Container> container)
    : platform::OptionContainer(PageName), _container(std::move(container)) {
    using platform::DevOption;
    Add(DevOption::Int(kChapters, "TargetChapter", [this] { return _targetChapter; },
                       [this](int32_t chapter) { SetTargetChapter(chapter); }));
    Add(DevOption::Button(kChapters, "SetCurrentChapter", [this] { SetCurrentChapter(); }));
    Add(DevOption::Button(kRateUs, "ShowRateUs", [this] { ShowRateUs(); }));
}

void MetagameScopeDebugOptions::SetTargetChapter(int32_t targetChapter) {
    // The check comes before the assignment: with 3 stored, a call with -1 throws and
    // TargetChapter() still gives 3, while 0 passes.
    if (targetChapter < 0)
        throw platform::ArgumentException("A chapter index starts at 0, not " + std::to_string(targetChapter), "TargetChapter");
    _targetChapter = targetChapter;
}

std::shared_ptr<platform::Container> MetagameScopeDebugOptions::Container() const {
    auto container = _container.lock();
    if (!container) throw platform::InvalidOperationException("The hub scope of these options is gone");
    return container;
}

void MetagameScopeDebugOptions::SetCurrentChapter() {
    // All three services are resolved before the first Invoke, so a resolve that throws leaves the
    // player state as it was. The local pointer also keeps the container object in existence until
    // the method returns, even across the app reset.
    const auto container = Container();
    const auto setChapter =
        container->Resolve<platform::IRequestHandler<PlayerStateSetChapterRequest, PlayerStateSetChapterResponse>>();
    const auto chapters = container->Resolve<IMetaChapterSystem>();
    const auto appReset = container->Resolve<platform::IRequestHandler<AppResetRequest, AppResetResponse>>();
    const int32_t chapter = _targetChapter;
    setChapter->Invoke(PlayerStateSetChapterRequest{chapter});
    chapters->PreloadAllChaptersUpToCurrentChapter(chapter);
    appReset->Invoke(AppResetRequest{});
}

void MetagameScopeDebugOptions::ShowRateUs() { Container()->Resolve<IRateUsSystem>()->SetExternalTriggerFlow(true); }

}  // namespace quorvex

#endif

/*
 * Registers the chapter map and the maps list with the container, both as transient, so each
 * resolve builds a state with a dependency record of its own. A shared helper fills the part the
 * two have in common, and the map's factory adds its extra services and a function that pushes the
 * list. Through that function the map opens the list without holding the game manager itself.
 */
#include "Hub/Chapters/ChaptersMapRegistration.h"

#include <utility>

#include "Hub/Chapters/GameStateChaptersMap.h"
#include "Hub/Chapters/GameStateMapsList.h"
#include "Game/GameManager/IGameManager.h"

namespace quorvex {

using platform::IObjectResolver;
using platform::Lifetime;

namespace {

using D = ChaptersMapDependencies;

// Fills the part both states read into a state's own record.
template <typename Own>
Own ResolveChaptersMapDependencies(IObjectResolver& r, const std::shared_ptr<const ChapterConfiguration>& chapters) {
    // Own is either state's Dependencies type; it needs the ChaptersMapDependencies fields, which
    // is why one body can fill both.
    Own d;
    d.buttonClickedSubscriber = r.Resolve<platform::ISubscriber<ButtonClickedMessage>>();
    d.screenSystem = r.Resolve<IScreenSystem>();
    d.playerStateSystem = r.Resolve<IPlayerStateSystem>();
    d.chapterDataSource = r.Resolve<IDataSource<ChapterData>>();
    d.chapterConfiguration = chapters;
    // TryResolve marks the optional services: the states have to cope with a null here, as the map
    // does by showing empty texts and sending no reports.
    d.localization = r.TryResolve<D::LocalizationHandler>();
    d.report = r.TryResolve<D::ReportHandler>();
    return d;
}

}  // namespace

void RegisterChaptersMap(platform::ContainerBuilder& builder, std::shared_ptr<const ChapterConfiguration> chapterConfiguration) {
    builder
        .Register<GameStateChaptersMap>(
            Lifetime::Transient,
            [chapterConfiguration](IObjectResolver& r) {
                auto d = ResolveChaptersMapDependencies<GameStateChaptersMap::Dependencies>(r, chapterConfiguration);
                d.selectedMap = r.Resolve<D::SelectedMapHandler>();
                d.resourceParser = r.Resolve<IResourceParserSystem>();
                d.resourceConverter = r.Resolve<IResourceConverterSystem>();
                d.present = r.TryResolve<D::PresentHandler>();
                d.swipeDetectionController = r.TryResolve<ISwipeDetectionController>();
                // The manager owns the state while it runs, so the state does not own the manager.
                std::weak_ptr<IGameManager> manager = r.Resolve<IGameManager>();
                d.pushMapsList = [manager](GameStateMapsListContext context, platform::CancellationToken token) {
                    auto live = manager.lock();
                    // With the manager gone the task is already complete and the context
                    // untouched, so didSelectAnything stays false and the map carries on as if
                    // nothing was chosen.
                    if (!live) return platform::Task<>::Completed();
                    return live->EnqueuePushState<GameStateMapsList>(std::move(context), std::move(token));
                };
                return std::make_shared<GameStateChaptersMap>(std::move(d));
            })
        .AsSelf();
    builder
        .Register<GameStateMapsList>(
            Lifetime::Transient,
            [chapterConfiguration](IObjectResolver& r) {
                return std::make_shared<GameStateMapsList>(
                    ResolveChaptersMapDependencies<GameStateMapsList::Dependencies>(r, chapterConfiguration));
            })
        .AsSelf();
}

}  // namespace quorvex

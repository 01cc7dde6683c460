#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/messaging/IRequestHandler.h"
#include "platform/messaging/ISubscriber.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

#include "Contracts/IHudScreen.h"
#include "Contracts/IResourceHudScreen.h"
#include "Contracts/ISwipeDetectionController.h"
#include "Data/Chapter/ChapterConfiguration.h"
#include "Data/RemoteX/ChapterData.h"
#include "DataSource/IDataSource.h"
#include "Game/PlayerState/IPlayerStateSystem.h"
#include "Game/ResourceConverterSystem/IResourceConverterSystem.h"
#include "Hub/Chapters/IMetaChapterSystem.h"
#include "Messages/Analytics/Reporting.h"
#include "Messages/App/Localization.h"
#include "Messages/PlayerState/Chapter.h"
#include "Messages/Resource/Presentation.h"
#include "Messages/UI/Screens.h"
#include "Rewards/ResourceParser/IResourceParserSystem.h"
#include "UI/Screens/IScreenSystem.h"

namespace quorvex {

struct GameStateChaptersMapContext {
    // Hidden while the map is open.
    std::shared_ptr<IResourceHudScreen> resourceHudScreen;
    std::shared_ptr<IHudScreen> hudScreen;
    std::shared_ptr<IHudScreen> bottomHudScreen;
    std::shared_ptr<IMetaChapterSystem> metaChapterSystem;
    // Reported with the opening.
    std::string source;
};

// The list's result, shared because the manager runs the state on a copy of the context.
struct GameStateMapsListContext {
    std::shared_ptr<int32_t> newlySelectedChapter = std::make_shared<int32_t>(0);
    std::shared_ptr<bool> didSelectAnything = std::make_shared<bool>(false);
};

// What the chapter map and the maps list both read; the optional ones may be empty.
struct ChaptersMapDependencies {
    using SelectedMapHandler = platform::IRequestHandler<PlayerStateGetCurrentSelectedMapAndChapterRequest,
                                                         PlayerStateGetCurrentSelectedMapAndChapterResponse>;
    using ReportHandler = platform::IRequestHandler<AnalyticsReportEventRequest, AnalyticsReportEventResponse>;
    using LocalizationHandler = platform::IRequestHandler<LocalizedStringRequest, LocalizedStringResponse>;
    using PresentHandler = platform::IRequestHandler<ResourcePresentRequest, ResourcePresentResponse>;
    using PushMapsList = std::function<platform::Task<>(GameStateMapsListContext, platform::CancellationToken)>;

    std::shared_ptr<platform::ISubscriber<ButtonClickedMessage>> buttonClickedSubscriber;
    std::shared_ptr<IScreenSystem> screenSystem;
    std::shared_ptr<IPlayerStateSystem> playerStateSystem;
    std::shared_ptr<IDataSource<ChapterData>> chapterDataSource;
    std::shared_ptr<const ChapterConfiguration> chapterConfiguration;
    std::shared_ptr<LocalizationHandler> localization;
    std::shared_ptr<ReportHandler> report;
};

// The chapter map's own: the stored selection, the chapters' rewards, swipes and the maps list.
struct GameStateChaptersMapDependencies : ChaptersMapDependencies {
    std::shared_ptr<SelectedMapHandler> selectedMap;
    std::shared_ptr<IResourceParserSystem> resourceParser;
    std::shared_ptr<IResourceConverterSystem> resourceConverter;
    std::shared_ptr<PresentHandler> present;
    std::shared_ptr<ISwipeDetectionController> swipeDetectionController;
    PushMapsList pushMapsList;
};

}  // namespace quorvex

#pragma once

#include <memory>
#include <string>

#include "platform/messaging/IRequestHandler.h"

#include "App/FatalException/IAppFatalExceptionService.h"
#include "App/IAppState.h"
#include "App/Loading/ILoadingScreenService.h"
#include "Messages/Analytics/Reporting.h"
#include "Messages/App/Dialog.h"
#include "Messages/App/Localization.h"

namespace quorvex {

// Covers the screen, reports the pending failure and waits for the error dialog's button.
class AppStateError final : public IAppState {
public:
    struct Dependencies {
        std::shared_ptr<IAppFatalExceptionService> exceptionService;
        std::shared_ptr<platform::IRequestHandler<AnalyticsReportEventRequest, AnalyticsReportEventResponse>> reportEvent;
        std::shared_ptr<ILoadingScreenService> loadingScreenService;
        std::shared_ptr<platform::IRequestHandler<ShowDialogRequest, ShowDialogResponse>> dialogHandler;
        std::shared_ptr<platform::IRequestHandler<LocalizedBatchRequest, LocalizedBatchResponse>> localizationHandler;
    };

    // What the dialog says about a failure.
    struct DialogTexts {
        std::string header;
        std::string text;
        std::string footer;
    };

    explicit AppStateError(Dependencies dependencies) : _deps(std::move(dependencies)) {}
    platform::Task<> Execute(platform::CancellationToken cancellationToken) override;

    static DialogTexts Compose(const std::shared_ptr<const platform::Exception>& failure, const std::optional<std::string>& registeredId,
                               const std::map<std::string, std::string>& texts, bool detailedErrors);
    // The analytics event of a failure: type names and messages along the inner chain.
    static AnalyticsReportEventRequest ExceptionReport(const platform::Exception& failure);

private:
    Dependencies _deps;
};

}  // namespace quorvex

/*
 * Turns a pending failure into an analytics event and a dialog, then waits for the dialog to
 * finish. Execute covers the screen, takes the failure from the exception service and fetches the
 * texts in one batch; Compose picks the wording from these without touching a service, and
 * ExceptionReport builds the event. A missing failure is allowed throughout: the dialog then shows
 * the generic texts and no event is sent.
 */
#include "App/States/AppStateError.h"

#include "App/Analytics/AnalyticsServiceExtension.h"

#include "platform/devpanel/DeveloperPanel.h"
#include "platform/math/Color.h"

#include "Constants/Rules.h"
#include "DataSource/Storage/SaveProfileException.h"
#include "Utils/AnalyticString.h"
#include "Utils/ForgotTaskException.h"
#include "Utils/StringExtension.h"

namespace quorvex {

using platform::CancellationToken;
using platform::Task;

namespace {

}  // namespace

AppStateError::DialogTexts AppStateError::Compose(const std::shared_ptr<const platform::Exception>& failure,
                                                  const std::optional<std::string>& registeredId,
                                                  const std::map<std::string, std::string>& texts, bool detailedErrors) {
    std::shared_ptr<const platform::Exception> shown = failure;
    std::string context;
    if (failure && failure->InnerException()) {
        // Unwraps a forgotten task's wrapper so the dialog speaks of the real cause. For a failure
        // whose inner exception is a ForgotTaskException holding a SaveProfileException, shown
        // becomes the last of these and the save texts are chosen. A wrapper with nothing inside
        // falls back to the outer failure but still gives its context.
        if (const auto* forgot = dynamic_cast<const ForgotTaskException*>(failure->InnerException().get())) {
            shown = forgot->InnerException() ? forgot->InnerException() : failure;
            context = forgot->Context();
        }
    }
    // A key without a text is shown as the key itself, so the dialog is never blank for want of a
    // translation.
    auto text = [&](const char* key) {
        auto found = texts.find(key);
        return found == texts.end() ? std::string(key) : found->second;
    };
    DialogTexts dialog;
    const bool saveFailure = dynamic_cast<const SaveProfileException*>(shown.get()) != nullptr;
    dialog.header = text(saveFailure ? "SYSTEM.SAVE_EXCEPTION_TITLE" : "SYSTEM.EXCEPTION");
    dialog.text = text(saveFailure ? "SYSTEM.SAVE_EXCEPTION_MESSAGE" : "SYSTEM.GENERIC_ERROR");
    if (registeredId && !StringExtension::IsBlank(*registeredId)) dialog.footer = text("GAME.POPUP.SETTINGS.PLAYERID") + " " + *registeredId;
    // Detailed mode replaces only the body; the header and footer stay as chosen above.
    if (detailedErrors && shown) {
        const std::string head = std::string(shown->TypeName()) + ": " + shown->Message();
        dialog.text = StringExtension::IsBlank(context) ? head + "\n\n" + shown->StackTrace()
                                       : head + "\n\nContext:" + context + "\n\nStack Trace:\n" + shown->StackTrace();
    }
    return dialog;
}

AnalyticsReportEventRequest AppStateError::ExceptionReport(const platform::Exception& failure) {
    AnalyticsReportEventRequest report;
    report.eventName = "error message";
    report.properties = AnalyticsServiceExtension::ExceptionProperties(&failure);
    return report;
}

Task<> AppStateError::Execute(CancellationToken token) {
    _deps.loadingScreenService->SetBackgroundColor(platform::Color(0, 0, 0, 1));
    _deps.loadingScreenService->Show("", false, 0, false);
    if (Rules::shouldEnableDebugger) {
        if (auto* panel = platform::DeveloperPanel::Instance()) panel->Hide();
    }
    const auto failure = _deps.exceptionService->PopException();
    const auto registeredId = _deps.exceptionService->GetRegisteredId();
    const auto texts = _deps.localizationHandler
                           ->Invoke(LocalizedBatchRequest{{"SYSTEM.SAVE_EXCEPTION_TITLE", "SYSTEM.SAVE_EXCEPTION_MESSAGE", "SYSTEM.EXCEPTION",
                                                           "SYSTEM.GENERIC_ERROR", "GENERIC.RESTART", "GAME.POPUP.SETTINGS.PLAYERID"}})
                           .results;
    const DialogTexts dialog = Compose(failure, registeredId, texts, Rules::shouldShowDetailedErrors);
    // Sent before the dialog opens, so the report does not depend on the player ever pressing the
    // button.
    if (failure) _deps.reportEvent->Invoke(ExceptionReport(*failure));

    ShowDialogRequest request;
    request.header = dialog.header;
    request.text = dialog.text;
    request.buttonText = texts.at("GENERIC.RESTART");
    request.showCloseButton = false;
    request.cancellationToken = token;
    request.footer = dialog.footer;
    auto shown = _deps.dialogHandler->Invoke(request);
    // The state ends only when the dialog's task does, which keeps whatever follows it from
    // starting under the open dialog.
    co_await shown.resultTask;
}

}  // namespace quorvex

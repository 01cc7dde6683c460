/*
 * Creates the dialog view in the background and passes requests to it in order. The constructor
 * starts MakeView, which polls for the overlay root, copies the template below it and marks the
 * state as made. Meanwhile Serve gives each request a ticket and waits until the view is made and
 * its ticket is at the front. Both coroutines are static and hold the shared state, so they do not
 * depend on the service object while suspended. The lifetime token stops their waits when the
 * service is disposed.
 */
#include "App/Dialog/GenericMessageScreenService.h"

#include <algorithm>
#include <utility>

#include "Constants/ForgetContexts.h"
#include "Utils/TaskExtensions.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/scene/GameObject.h"
#include "platform/tasks/SuppressCancellationThrow.h"
#include "platform/tasks/Waits.h"

namespace quorvex {

GenericMessageScreenService::GenericMessageScreenService(
    platform::ObjectRef<GenericMessageScreen> genericMessageScreen, std::shared_ptr<IUIRootService> uiRoot,
    std::shared_ptr<platform::ISubscriber<ButtonClickedMessage>> clickSubscriber) {
    // Nobody awaits the creation, so a cancellation on disposal is suppressed and the task is
    // handed to Forget.
    TaskExtensions::Forget(platform::SuppressCancellationThrow(MakeView(_state, std::move(genericMessageScreen),
                                                                        std::move(uiRoot), std::move(clickSubscriber),
                                                                        _lifetime.Token())),
                           ForgetContexts::GenericMessageScreenService1);
}

GenericMessageScreenService::~GenericMessageScreenService() { Dispose(); }

void GenericMessageScreenService::Dispose() { _lifetime.Cancel(); }

platform::Task<> GenericMessageScreenService::MakeView(
    std::shared_ptr<State> state, platform::ObjectRef<GenericMessageScreen> prototype,
    std::shared_ptr<IUIRootService> uiRoot, std::shared_ptr<platform::ISubscriber<ButtonClickedMessage>> clickSubscriber,
    platform::CancellationToken lifetime) {
    platform::RectTransform* overlay = uiRoot->GetOverlayRootTransform();
    // The overlay may not exist yet when the service is constructed, so it is asked for again once
    // per frame until it appears or the lifetime ends.
    while (!overlay) {
        co_await platform::NextFrame(lifetime);
        overlay = uiRoot->GetOverlayRootTransform();
    }
    auto original = prototype.Lock();
    if (!original) throw platform::NullReferenceException("The dialog template is missing.");
    // At the overlay's own origin: the world origin is the screen's corner on an overlay canvas, which
    // would leave the stretched dialog shifted by half a screen.
    auto* copy = platform::Instantiate(original->gameObject(), overlay, false);
    copy->transform()->SetLocalPosition(platform::Vector3::zero());
    copy->transform()->SetLocalRotation(platform::Quaternion::identity());
    auto* view = copy->GetComponent<GenericMessageScreen>();
    // The subscriber must be in place before the view is published below, because Show reads it.
    view->Inject(std::move(clickSubscriber));
    copy->name = original->gameObject()->name;
    state->controller = view;
    // Set last: waiting requests test this flag and may use the view as soon as it is true.
    state->made = true;
}

platform::Task<int32_t> GenericMessageScreenService::Show(std::string header, std::string message, std::string footer,
                                                          bool showCloseButton, std::string buttonText,
                                                          platform::CancellationToken cancellationToken) {
    return Serve(_state, _lifetime.Token(), std::move(header), std::move(message), std::move(footer), showCloseButton,
                 std::move(buttonText), std::move(cancellationToken));
}

platform::Task<int32_t> GenericMessageScreenService::Serve(std::shared_ptr<State> state,
                                                           platform::CancellationToken lifetime, std::string header,
                                                           std::string message, std::string footer,
                                                           bool showCloseButton, std::string buttonText,
                                                           platform::CancellationToken cancellationToken) {
    const uint64_t ticket = state->nextTicket++;
    state->queue.push_back(ticket);
    // Removes the ticket on every way out of the coroutine, including an exception, so a finished
    // or abandoned request cannot block those behind it. Erasing by value matters because a
    // waiting request may leave from the middle: with tickets 1, 2 and 3, cancelling 2 leaves 1
    // and 3, and 3 is next when 1 is done.
    struct LeaveQueue {
        State& state;
        uint64_t ticket;
        ~LeaveQueue() { std::erase(state.queue, ticket); }
    } leave{*state, ticket};

    // Reading the front needs a queue that is not empty, which holds because this request's own
    // ticket stays in it until the coroutine ends. The raw pointer is valid as the coroutine
    // itself holds the shared state.
    auto myTurn = [raw = state.get(), ticket] { return raw->made && raw->queue.front() == ticket; };
    if (!myTurn()) {
        auto wait = platform::CancellationTokenSource::CreateLinkedTokenSource({cancellationToken, lifetime});
        bool canceled = false;
        auto untilMyTurn = platform::WaitUntil(myTurn, platform::Phase::Update, wait.Token());
        try {
            co_await untilMyTurn;
        } catch (const platform::OperationCanceledException&) {
            canceled = true;
        }
        wait.Dispose();
        // A caller's cancellation gives 0, as it does for a dialog already on screen; the end of
        // the service gives -1. If both happened, the caller's wins.
        if (canceled) co_return cancellationToken.IsCancellationRequested() ? 0 : -1;
    }

    auto view = state->controller.Lock();
    // The view was made but has been destroyed since, for example together with its overlay.
    if (!view) co_return -1;
    // Only the caller's token goes along: once shown, a dialog ends by its answer, that token or
    // the view's destruction, not by disposing the service.
    auto shown = view->Show(std::move(header), std::move(message), std::move(footer), showCloseButton,
                            std::move(buttonText), std::move(cancellationToken));
    co_return co_await shown;
}

// Returns at once with a task that may still be queued; the caller awaits resultTask to learn the
// outcome.
ShowDialogResponse GenericMessageScreenService::Invoke(const ShowDialogRequest& request) {
    ShowDialogResponse response;
    response.resultTask = Show(request.header, request.text, request.footer, request.showCloseButton,
                               request.buttonText, request.cancellationToken);
    response.hideDialogMethod = [this] { Hide(); };
    return response;
}

}  // namespace quorvex

/*
 * Declares the service as three things at once: a directly callable dialog interface, a handler
 * for dialog requests and a disposable entry. Both ways of asking meet in Show, so they share one
 * queue and one view. What the coroutines need is kept in a separate shared state, apart from the
 * service itself.
 */
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>

#include "App/Dialog/GenericMessageScreen.h"
#include "App/Dialog/IGenericMessageScreenService.h"
#include "Messages/App/Dialog.h"
#include "Messages/UI/Screens.h"
#include "UI/IUIRootService.h"
#include "platform/di/EntryPoints.h"
#include "platform/messaging/IRequestHandler.h"
#include "platform/messaging/ISubscriber.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tasks/CancellationToken.h"

namespace quorvex {

// Owns the dialog view, made under the overlay root once that exists. Dialogs are shown one at a
// time, first come first served: a request waits, cancellably, until the view exists and every
// earlier dialog has been answered.
class GenericMessageScreenService final : public IGenericMessageScreenService,
                                          public platform::IRequestHandler<ShowDialogRequest, ShowDialogResponse>,
                                          public platform::IDisposable {
public:
    GenericMessageScreenService(platform::ObjectRef<GenericMessageScreen> genericMessageScreen,
                                std::shared_ptr<IUIRootService> uiRoot,
                                std::shared_ptr<platform::ISubscriber<ButtonClickedMessage>> clickSubscriber);
    // Calls Dispose, so the waits also end when the service is destroyed without having been
    // disposed first.
    ~GenericMessageScreenService() override;

    // Gives 0 when answered or cancelled by the caller, and -1 when the service ends during the
    // wait or the view is destroyed.
    platform::Task<int32_t> Show(std::string header, std::string message, std::string footer, bool showCloseButton,
                                 std::string buttonText, platform::CancellationToken cancellationToken) override;
    void Hide() override {}

    ShowDialogResponse Invoke(const ShowDialogRequest& request) override;

    void Dispose() override;

    // The view once made; null before.
    GenericMessageScreen* controller() const { return _state->controller.Get(); }

private:
    // Held by shared pointer, since a suspended MakeView or Serve may resume after the service is
    // gone.
    struct State {
        platform::ObjectRef<GenericMessageScreen> controller;
        // Tells "not made yet" from "made and since destroyed", which a null controller alone
        // cannot.
        bool made = false;
        // Tickets in order of arrival; the front one belongs to the dialog on show or the next to
        // be shown.
        std::deque<uint64_t> queue;
        // Only ever counts up, so a ticket names one request for the life of the state.
        uint64_t nextTicket = 1;
    };

    static platform::Task<> MakeView(std::shared_ptr<State> state, platform::ObjectRef<GenericMessageScreen> prototype,
                                     std::shared_ptr<IUIRootService> uiRoot,
                                     std::shared_ptr<platform::ISubscriber<ButtonClickedMessage>> clickSubscriber,
                                     platform::CancellationToken lifetime);
    static platform::Task<int32_t> Serve(std::shared_ptr<State> state, platform::CancellationToken lifetime,
                                         std::string header, std::string message, std::string footer,
                                         bool showCloseButton, std::string buttonText,
                                         platform::CancellationToken cancellationToken);

    std::shared_ptr<State> _state = std::make_shared<State>();
    // Cancelled by Dispose; it ends the search for the overlay and the waits in the queue.
    platform::CancellationTokenSource _lifetime;
};

}  // namespace quorvex

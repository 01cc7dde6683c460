/*
 * Carries a dialog's texts, its close button choice and a cancellation token; the footer comes
 * after the token, which matters for positional initialisation.
 */
#pragma once

#include <string>

#include "platform/tasks/CancellationToken.h"

namespace quorvex {

// Answered by GenericMessageScreenService.
struct ShowDialogRequest {
    std::string header;
    std::string text;
    std::string buttonText;
    bool showCloseButton = false;
    platform::CancellationToken cancellationToken;
    std::string footer;
};

}  // namespace quorvex

#pragma once

#include <cstdint>
#include <string>

#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

namespace quorvex {

// The app's one modal message dialog.
class IGenericMessageScreenService {
public:
    virtual ~IGenericMessageScreenService() = default;
    // 0 once answered or cancelled by the caller, -1 when the dialog cannot be shown any more.
    virtual platform::Task<int32_t> Show(std::string header, std::string message, std::string footer,
                                         bool showCloseButton, std::string buttonText,
                                         platform::CancellationToken cancellationToken) = 0;
    // The dialog closes only by being answered.
    virtual void Hide() = 0;
};

}  // namespace quorvex

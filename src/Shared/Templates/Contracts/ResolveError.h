#pragma once

#include <memory>
#include <string>

#include "platform/Exceptions.h"

namespace quorvex {

// One failure of a template's resolution: the variable's name or the component's id.
struct ResolveError {
    std::string component;
    std::shared_ptr<platform::Exception> exception;
};

}  // namespace quorvex

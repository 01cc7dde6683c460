/*
 * Pairs an error message with the id of the template that goes with it.
 */
#pragma once

#include <string>

namespace quorvex {

struct PopupErrorData {
    std::string templateId;
    std::string errorMessage;
};

}  // namespace quorvex

/*
 * Returns a task whose result pairs a bool with a string.
 */
#pragma once

#include <string>
#include <tuple>

#include "platform/tasks/Task.h"

namespace quorvex {

struct IHTTPResponse {
    platform::Task<std::tuple<bool, std::string>> task;
};

}  // namespace quorvex

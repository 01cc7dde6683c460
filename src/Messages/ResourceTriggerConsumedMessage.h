/*
 * Announces that a resource trigger was consumed, identified by its name.
 */
#pragma once

#include <string>

namespace quorvex {

struct ResourceTriggerConsumedMessage {
    std::string trigger;
};

}  // namespace quorvex

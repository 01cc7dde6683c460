#pragma once

#include <string>

namespace quorvex {

struct GenerateIdStringResponse {
    std::string id;
};

}  // namespace quorvex

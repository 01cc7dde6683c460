#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Contracts/IResourceView.h"

namespace quorvex {

// The text for an inline presentation, or the views made for a two-dimensional one. A view
// whose object has been destroyed meanwhile stays readable, and its scene calls then throw.
struct ResourcePresentResponse {
    std::string resourceString;
    std::vector<std::shared_ptr<IResourceView>> resourceViewObjects;
};

}  // namespace quorvex

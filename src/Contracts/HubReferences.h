/*
 * Bundles four shared display and locator references and copies them into a context type that has
 * members of the same names.
 */
#pragma once

#include <memory>

#include "Contracts/IHudScreen.h"
#include "Contracts/IResourceHudScreen.h"
#include "Utils/IResourceLocatorsController.h"

namespace quorvex {

// The hub's displays and fly-to targets as the popups' contexts carry them.
struct HubReferences {
    std::shared_ptr<IResourceHudScreen> resourceHudScreen;
    std::shared_ptr<IHudScreen> hudScreen;
    std::shared_ptr<IHudScreen> bottomHudScreen;
    std::shared_ptr<IResourceLocatorsController> resourceLocatorsController;

    // TContext must be default-constructible with four assignable members of these exact names, or
    // the instantiation does not compile. The copies share ownership, and a null reference stays
    // null.
    template <typename TContext>
    TContext Into() const {
        TContext context;
        context.resourceHudScreen = resourceHudScreen;
        context.hudScreen = hudScreen;
        context.bottomHudScreen = bottomHudScreen;
        context.resourceLocatorsController = resourceLocatorsController;
        return context;
    }
};

}  // namespace quorvex

#pragma once

#include <memory>
#include <string>

#include "Data/Resources/IResourceGroup.h"

namespace quorvex {

// The game's one way from a reward, price or cost text to a group ready to grant, convert or
// show. Gear given by a weight table and random groups come back drawn, so two parses of the same
// text may differ.
class IResourceParserSystem {
public:
    virtual ~IResourceParserSystem() = default;

    // Malformed text raises the string parser's ArgumentException; a weight table or gear asset
    // its source does not know raises that source's error.
    virtual std::shared_ptr<IResourceGroup> Parse(const std::string& resourceString) = 0;
    // The asset id of the first gear of a parsed group (its child groups included) that the gear
    // data does not know; empty when none. Such a reward could be paid but never shown or used, so
    // whatever sells one asks this before the price is taken.
    virtual std::string UnknownGearOf(const IResourceGroup& group) = 0;
};

}  // namespace quorvex

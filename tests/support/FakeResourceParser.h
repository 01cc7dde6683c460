#pragma once

#include <memory>
#include <set>
#include <string>

#include "Data/Resources/IResourceGroup.h"
#include "Resource/GearResourceItem.h"
#include "Resource/Parsing/ResourceStringParser.h"
#include "Rewards/ResourceParser/IResourceParserSystem.h"

namespace fakes {

// Parses resource strings as the game writes them, without the gear data: the models named in
// `unknownGear` are the ones the gear data lacks (none by default).
class ResourceParser final : public quorvex::IResourceParserSystem {
public:
    std::set<std::string> unknownGear;

    std::shared_ptr<quorvex::IResourceGroup> Parse(const std::string& text) override {
        return quorvex::ResourceStringParser().Parse(text);
    }
    std::string UnknownGearOf(const quorvex::IResourceGroup& group) override {
        for (const auto& item : group.Items())
            if (auto* gear = dynamic_cast<const quorvex::GearResourceItem*>(item.get());
                gear && unknownGear.contains(gear->AssetId))
                return gear->AssetId;
        for (const auto& child : group.ChildGroups())
            if (std::string unknown = child ? UnknownGearOf(*child) : std::string(); !unknown.empty()) return unknown;
        return {};
    }
};

}  // namespace fakes

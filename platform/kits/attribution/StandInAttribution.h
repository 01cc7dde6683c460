#pragma once

#include <optional>
#include <vector>

#include "platform/kits/KitCallLog.h"
#include "platform/kits/KitScriptReader.h"
#include "platform/kits/NameCounts.h"
#include "platform/kits/attribution/IAttributionKit.h"

namespace platform {

// Records what it is told; the script can make a call fail with InvalidOperationException.
class StandInAttribution final : public IAttributionKit {
public:
    struct Script {
        std::optional<std::string> initializeFailure;
        std::optional<std::string> eventFailure;
        std::optional<std::string> revenueFailure;

        static Script FromJson(const nlohmann::ordered_json& section);
    };

    StandInAttribution() = default;
    explicit StandInAttribution(Script script) : _script(std::move(script)) {}

    bool IsInitialized() const override { return _initialized; }
    void Initialize() override;
    void SetCustomUserId(std::string userId) override;
    void Event(std::string name, nlohmann::ordered_json attributes) override;
    void Revenue(std::string currency, double amount, std::optional<nlohmann::ordered_json> attributes = std::nullopt) override;

    // Names carry numbers (a chapter's), so a long session could name events without end.
    static constexpr size_t MaxEventNames = 256;

    Script& script() { return _script; }
    const KitCallLog<>& calls() const { return _calls; }
    // Every event of the kit's life by name, for its first MaxEventNames names: the run report
    // counts them all, while calls() keeps only the latest.
    const NameCounts& events() const { return _events; }

private:
    Script _script;
    bool _initialized = false;
    KitCallLog<> _calls;
    NameCounts _events{MaxEventNames};
};

}  // namespace platform

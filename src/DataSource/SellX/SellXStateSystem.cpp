/*
 * Keeps the campaign records in memory and moves them to and from one stored text. The constructor
 * fetches that text once and parses it; text that fails as a whole leaves an empty list, while a
 * few bad records are dropped and the rest kept. Registering, discarding and clearing change only
 * the list, so nothing reaches storage until Save writes the whole of it. Lookups hand out shared
 * records, so a change made through one is part of the next Save.
 */
#include "DataSource/SellX/SellXStateSystem.h"

#include <algorithm>
#include <vector>

#include "platform/Exceptions.h"
#include "platform/io/File.h"
#include "platform/log/LogText.h"

#include "DataSource/SellX/SellXStateSerializer.h"
#include "Utils/AnalyticString.h"
#include "Utils/Logging/GameLogger.h"

namespace quorvex {

SellXStateSystem::SellXStateSystem(std::shared_ptr<ISellXStorage> stateStorage, std::shared_ptr<AnalyticsHandler> analyticsHandler,
                                   std::filesystem::path unreadableStateFolder)
    : _stateStorage(std::move(stateStorage)),
      _analyticsHandler(std::move(analyticsHandler)),
      _unreadableStateFolder(std::move(unreadableStateFolder)) {
    const std::string stored = _stateStorage->FetchSellX();
    // Nothing stored yet is a normal start with no campaigns: no error is logged and nothing is
    // kept aside.
    if (stored.empty()) return;
    std::vector<std::string> leftOut;
    try {
        _campaignStates = SellXStateSerializer::Read(stored, &leftOut);
    } catch (const std::exception& error) {
        _campaignStates.clear();
        SetAsideUnreadable(stored, error);
        return;
    }
    // A record that does not read costs only itself: its campaign or event starts afresh, and the
    // stored text is kept as it was for a look.
    if (leftOut.empty()) return;
    for (const auto& record : leftOut) GameLogger::LogError("[SellXStateSystem] : Stored SellX state: " + record + "; it is left out");
    // Must happen before the first Save, which stores only the records that did read.
    KeepAside(stored);
}

// An empty folder path turns this off. A failed write is logged and goes no further, so it cannot
// stop the constructor.
void SellXStateSystem::KeepAside(const std::string& stored) {
    if (_unreadableStateFolder.empty()) return;
    const auto path = _unreadableStateFolder / UNREADABLE_STATE_FILENAME;
    try {
        platform::File::WriteAllText(path, stored);
        GameLogger::LogInformation("[SellXStateSystem] : Unreadable SellX state kept at " + path.string());
    } catch (const std::exception& writeError) {
        GameLogger::LogError(std::string("[SellXStateSystem] : Could not keep the unreadable SellX state: ") + writeError.what());
    }
}

void SellXStateSystem::SetAsideUnreadable(const std::string& stored, const std::exception& error) {
    // Platform exceptions carry their own type name and stack trace; anything else is reported as
    // "Exception" with its what() text and an empty trace.
    const auto* failure = dynamic_cast<const platform::Exception*>(&error);
    const std::string type = failure ? failure->TypeName() : "Exception";
    const std::string message = failure ? failure->Message() : error.what();
    GameLogger::LogError("[SellXStateSystem] : Stored SellX state is not readable, starting with no campaigns. " + type + ": " +
                         platform::LogText::Quote(message));
    KeepAside(stored);
    if (!_analyticsHandler) return;
    AnalyticsReportEventRequest report;
    report.eventName = "error message";
    report.properties["error_type"] = type;
    report.properties["error_message"] = message;
    report.properties["stacktrace"] = AnalyticString::SplitString(failure ? failure->StackTrace() : std::string());
    _analyticsHandler->Invoke(report);
}

bool SellXStateSystem::HasCampaign(const std::string& campaignName) const { return GetCampaign(campaignName) != nullptr; }

std::shared_ptr<SellXCampaignState> SellXStateSystem::GetCampaign(const std::string& campaignName) const {
    for (const auto& state : _campaignStates)
        if (state->name == campaignName) return state;
    return nullptr;
}

// The state must not be null, as its name is read before it is stored.
void SellXStateSystem::RegisterCampaign(std::shared_ptr<SellXCampaignState> state) {
    if (HasCampaign(state->name))
        throw platform::InvalidOperationException("Tried to create campaign with name " + state->name + ", but it already exists!");
    _campaignStates.push_back(std::move(state));
}

// An unknown name throws here, whereas GetCampaign answers it with null.
void SellXStateSystem::DiscardCampaign(const std::string& campaignName) {
    auto found = std::find_if(_campaignStates.begin(), _campaignStates.end(),
                              [&](const auto& state) { return state->name == campaignName; });
    if (found == _campaignStates.end()) throw platform::KeyNotFoundException("Could not remove campaign with name " + campaignName);
    // Logged before the erase, since campaignName may refer to the name inside the record being
    // released.
    GameLogger::LogInformation("[SellXStateSystem] : Discarded campaign with name " + platform::LogText::Quote(campaignName));
    _campaignStates.erase(found);
}

void SellXStateSystem::Save() {
    // Write appends, so without this a second save would store two arrays back to back.
    _text.clear();
    SellXStateSerializer::Write(_campaignStates, _text);
    _stateStorage->StoreSellX(_text);
}

}  // namespace quorvex

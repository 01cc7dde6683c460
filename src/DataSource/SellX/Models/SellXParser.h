#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "platform/compat/DateTime.h"
#include "platform/json/Json.h"

#include "DataSource/SellX/Models/SellXModels.h"

namespace quorvex {

// Reads the SellX document of the remote configuration into campaigns. The parse runs on a
// worker thread while the developer monitor may read the last document on the main thread, so
// that document is kept under a lock.
class SellXParser {
public:
    // None when the document is not an object; nothing is logged for that. A campaign or event
    // that does not read is logged and left out alone.
    static std::optional<SellXCampaigns> ParseSellXCampaigns(const platform::JsonValue& document, const std::string& hash);
    // The JSON text of the "EventsData" member of the named entry of the last parsed document;
    // none before any parse or for a name that is not an entry of it.
    static std::optional<std::string> GetTemplateData(std::string_view eventName);
    // Exactly "yyyy-MM-dd HH:mm"; anything else raises FormatException.
    static platform::DateTime ParseDate(std::string_view text);

    // None for an event that is not overridden or lacks one of its required parts; a part that
    // does not read raises.
    static std::optional<SellX_Event> ParseSellXEvent(const platform::JsonValue& entry);
    static std::vector<SellX_Trigger> ParseSellXTriggers(const platform::JsonValue& triggers);
    static std::vector<SellX_PopupPlacement> ParseSellXPopupPlacements(const platform::JsonValue& placements);
    static std::optional<SellX_Badge> ParseSellXBadge(const platform::JsonValue& badge);
    static std::vector<SellX_TemplateData> ParseSellXTemplateDatas(const platform::JsonValue& templateDatas);
    static std::vector<SellX_AttributeData> ParseSellXAttributeData(const platform::JsonValue& attributes);

private:
    // None, logged with the campaign, field and text, for a date that does not read.
    static std::optional<platform::DateTime> TryParseDate(const std::string& campaign, const char* field, std::string_view text);

    static std::mutex _serverConfigMutex;
    static std::optional<platform::JsonValue> _serverConfig;
};

}  // namespace quorvex

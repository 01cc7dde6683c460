/*
 * Draws the live-ops engine as a tree of rows: campaigns, their events, and the state entries of
 * those events. Show copies the overlay from a template, and the tree then keeps itself current by
 * polling: the monitor matches campaign rows to the engine's campaigns on update, an event row
 * matches property rows to its state, and rows rewrite their own labels. Event rows are the
 * exception, made once together with their campaign row. Rows reach the overlay through Instance
 * to ask for a new layout, which the monitor spreads over several updates.
 */
#ifndef NDEBUG

#include "SellX/Monitor/SellXMonitor.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "platform/assets/BuiltinAssets.h"
#include "platform/scene/Fields.h"
#include "platform/ui/Layout.h"

#include "Constants/BundleNames.h"
#include "DataSource/SellX/Models/SellXParser.h"
#include "SellX/Monitor/SellXMonitorText.h"
#include "SellX/SellXSystem/ISellXSystem.h"
#include "SellX/SellXSystem/SellXCampaign.h"
#include "SellX/SellXSystem/SellXEvent.h"
#include "UI/ScreenReferences.h"
#include "Utils/Logging/GameLogger.h"

namespace quorvex {

namespace {

// Loaded on the first Show and kept for later ones; Show loads it again if the reference has gone
// empty.
platform::ObjectRef<platform::GameObject> s_template;
// The one overlay on show: Show sets it, Hide clears it, and expandable rows find their monitor
// through it.
platform::ObjectRef<SellXMonitor> s_instance;

// The lambda takes unsigned char because toupper is undefined for negative values, which UTF-8
// bytes above 127 become where char is signed.
std::string Upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

void SetButtonActive(const platform::ObjectRef<platform::Button>& button, bool active) {
    if (auto* found = button.Get()) found->gameObject()->SetActive(active);
}

void OnClick(const platform::ObjectRef<platform::Button>& button, std::function<void()> action) {
    if (auto* found = button.Get()) found->onClick.AddListener(std::move(action));
}

// Called from update methods, so a label that already holds the text is left alone.
void SetText(const platform::ObjectRef<platform::TextLabel>& label, std::string text) {
    auto* found = label.Get();
    if (found && found->text() != text) found->SetText(std::move(text));
}

// Where rows spawn their children: the content area, or the row itself without one.
platform::Transform* ContentParent(SellXExpandableComponent& row) {
    auto* area = row._contentArea.Get();
    return area ? area->transform() : row.transform();
}

}  // namespace

// --- expandable rows -------------------------------------------------------------------------

SellXExpandableComponent::SellXExpandableComponent(const SellXExpandableComponent& other)
    : Component(other),
      _contentArea(other._contentArea),
      _expandButton(other._expandButton),
      _collapseButton(other._collapseButton),
      _buttonsOn(other._buttonsOn),
      _buttonsOff(other._buttonsOff),
      _hasContent(other._hasContent) {}

// _sellXMonitor and _hasContent are not listed because they are run-time state: OnCreate looks up
// the first and SetHasContent keeps the second.
void SellXExpandableComponent::DescribeFields(platform::Fields<SellXExpandableComponent>& fields) {
    fields.Add("_contentArea", &SellXExpandableComponent::_contentArea)
        .Add("_expandButton", &SellXExpandableComponent::_expandButton)
        .Add("_collapseButton", &SellXExpandableComponent::_collapseButton)
        .Add("_buttonsOn", &SellXExpandableComponent::_buttonsOn)
        .Add("_buttonsOff", &SellXExpandableComponent::_buttonsOff);
}

PLATFORM_REGISTER_TYPE(SellXExpandableComponent)

void SellXExpandableComponent::OnCreate() {
    OnClick(_expandButton, [this] { Expand(); });
    OnClick(_collapseButton, [this] { Collapse(); });
    // Must come before OnWake, the hook derived rows use because OnCreate is final. With no
    // monitor on show the reference stays empty and AskForLayout does nothing.
    _sellXMonitor = SellXMonitor::Instance();
    OnWake();
}

// Swaps the two buttons so that the one offered is the opposite action, and asks for a layout
// because the row's height changes. It does not look at _hasContent, so an empty row can be
// expanded too.
void SellXExpandableComponent::Expand() {
    SetActiveIfPresent(_contentArea, true);
    SetButtonActive(_collapseButton, true);
    SetButtonActive(_expandButton, false);
    AskForLayout();
}

void SellXExpandableComponent::Collapse() {
    SetActiveIfPresent(_contentArea, false);
    SetButtonActive(_collapseButton, false);
    SetButtonActive(_expandButton, true);
    AskForLayout();
}

// _buttonsOn and _buttonsOff are alternatives: one is active while the other is hidden. The stored
// flag lets SyncProperties tell whether they need switching.
void SellXExpandableComponent::SetHasContent(bool hasContent) {
    _hasContent = hasContent;
    SetActiveIfPresent(_buttonsOn, hasContent);
    SetActiveIfPresent(_buttonsOff, !hasContent);
}

// Requests do not add up: each sets the monitor's counter back to 10, so twenty rows asking in one
// frame cost no more than one.
void SellXExpandableComponent::AskForLayout() const {
    if (auto* monitor = _sellXMonitor.Get()) monitor->NeedLayoutUpdate();
}

// --- property rows ---------------------------------------------------------------------------

void SellXEventPropertyMonitor::DescribeFields(platform::Fields<SellXEventPropertyMonitor>& fields) {
    fields.Add("_editButton", &SellXEventPropertyMonitor::_editButton).Add("_text", &SellXEventPropertyMonitor::_text);
}

PLATFORM_REGISTER_TYPE(SellXEventPropertyMonitor)

// The monitor only reads: the edit button stays hidden.
void SellXEventPropertyMonitor::OnCreate() { SetButtonActive(_editButton, false); }

// Ends with OnUpdate so the label is filled at once. The row shares ownership of the event, which
// therefore lives at least as long as the row holds it.
void SellXEventPropertyMonitor::Setup(std::shared_ptr<SellXEvent> event, std::string property) {
    _event = std::move(event);
    _property = std::move(property);
    OnUpdate();
}

void SellXEventPropertyMonitor::OnUpdate() {
    if (!_event) return;
    const auto& state = _event->EventState()->state;
    const auto found = state.find(_property);
    // When the key has left the state the label keeps its last text; taking the row away is the
    // job of SyncProperties in the event row.
    if (found != state.end()) SetText(_text, SellXMonitorText::Property(_property, found->second));
}

// --- segment data viewer ---------------------------------------------------------------------

void SellXEventSegmentDataViewer::DescribeFields(platform::Fields<SellXEventSegmentDataViewer>& fields) {
    fields.Add("_closeButton", &SellXEventSegmentDataViewer::_closeButton)
        .Add("_title", &SellXEventSegmentDataViewer::_title)
        .Add("_text", &SellXEventSegmentDataViewer::_text);
}

PLATFORM_REGISTER_TYPE(SellXEventSegmentDataViewer)

void SellXEventSegmentDataViewer::OnCreate() {
    OnClick(_closeButton, [this] { platform::Object::Destroy(gameObject()); });
}

void SellXEventSegmentDataViewer::Setup(const std::string& eventName, const std::string& templateData) {
    SetText(_title, "Segment Data - " + eventName);
    // Text that does not parse as JSON is shown unchanged, so malformed template data can still be
    // read here.
    SetText(_text, SellXMonitorText::ColouredJson(templateData));
}

// --- event rows ------------------------------------------------------------------------------

void SellXEventStatusMonitor::DescribeFields(platform::Fields<SellXEventStatusMonitor>& fields) {
    fields.Inherit<SellXExpandableComponent>()
        .Add("_text", &SellXEventStatusMonitor::_text)
        .Add("_propPrefab", &SellXEventStatusMonitor::_propPrefab)
        .Add("_segmentDataViewerPrefab", &SellXEventStatusMonitor::_segmentDataViewerPrefab)
        .Add("_segmentButton", &SellXEventStatusMonitor::_segmentButton);
}

PLATFORM_REGISTER_TYPE(SellXEventStatusMonitor)

void SellXEventStatusMonitor::OnWake() {
    OnClick(_segmentButton, [this] { OpenSegmentData(); });
}

// The event must not be null, since its name is read straight away.
void SellXEventStatusMonitor::Setup(std::shared_ptr<SellXEvent> event) {
    _event = std::move(event);
    gameObject()->name = "EventStatus_" + _event->Name();
    // Needed even though OnUpdate follows: for an empty state _hasContent is already false, so
    // SyncProperties sees no difference and would leave both button groups as the prefab has them.
    SetHasContent(!_event->EventState()->state.empty());
    OnUpdate();
}

void SellXEventStatusMonitor::OnUpdate() {
    if (!_event) return;
    const auto lifecycle = _event->EventState()->lifecycle;
    SetText(_text, SellXMonitorText::Row(_event->Name(), SellXMonitorText::Colour(lifecycle), SellXMonitorText::Name(lifecycle)));
    SyncProperties();
}

// Matches property rows to the state in two passes, first dropping and then adding. If the keys go
// from a, b to b, c, the row of a is destroyed, b keeps its row and c gets a new one. A changed
// value alone does not count as a change, because the property row rereads its own value.
void SellXEventStatusMonitor::SyncProperties() {
    const auto& state = _event->EventState()->state;
    bool changed = false;
    for (auto it = _properties.begin(); it != _properties.end();) {
        // An entry whose row object is gone is dropped as well, so that the second pass can build
        // it again.
        if (state.find(it->first) == state.end() || !it->second.Get()) {
            if (auto* row = it->second.Get()) platform::Object::Destroy(row->gameObject());
            it = _properties.erase(it);
            changed = true;
        } else {
            ++it;
        }
    }
    auto* prefab = _propPrefab.Get();
    for (const auto& [key, value] : state) {
        if (!prefab || _properties.contains(key)) continue;
        auto* row = platform::Instantiate(prefab, ContentParent(*this), false)->GetComponent<SellXEventPropertyMonitor>();
        if (!row) continue;
        row->Setup(_event, key);
        _properties.emplace(key, row);
        changed = true;
    }
    // The button groups are touched just when the state turned empty or non-empty, or when rows
    // came or went, not on every update.
    if (_hasContent != !state.empty() || changed) SetHasContent(!state.empty());
    if (changed) AskForLayout();
}

bool SellXEventStatusMonitor::Filter(const std::string& upperFilter) {
    // An empty filter is found in any name, so it shows every row that has an event. The filter
    // must arrive upper-cased: "SALE" finds "SpringSale", while "sale" would find nothing.
    const bool matches = _event && Upper(_event->Name()).find(upperFilter) != std::string::npos;
    gameObject()->SetActive(matches);
    return matches;
}

void SellXEventStatusMonitor::OpenSegmentData() {
    auto* prefab = _segmentDataViewerPrefab.Get();
    auto* monitor = _sellXMonitor.Get();
    if (!prefab || !monitor || !_event) return;
    // Placed under the monitor and not in this row's content area, so collapsing the row does not
    // hide the viewer.
    auto* viewer = platform::Instantiate(prefab, monitor->transform(), false)->GetComponent<SellXEventSegmentDataViewer>();
    // The data is read once, when the viewer opens; an event without template data gives an empty
    // text.
    if (viewer) viewer->Setup(_event->Name(), SellXParser::GetTemplateData(_event->Name()).value_or(""));
}

// --- campaign rows ---------------------------------------------------------------------------

void SellXCampaignStatusMonitor::DescribeFields(platform::Fields<SellXCampaignStatusMonitor>& fields) {
    fields.Inherit<SellXExpandableComponent>()
        .Add("_text", &SellXCampaignStatusMonitor::_text)
        .Add("_eventPrefab", &SellXCampaignStatusMonitor::_eventPrefab);
}

PLATFORM_REGISTER_TYPE(SellXCampaignStatusMonitor)

void SellXCampaignStatusMonitor::Setup(std::shared_ptr<SellXCampaign> campaign) {
    _campaign = std::move(campaign);
    gameObject()->name = "CampaignStatus_" + _campaign->Name();
    // Event rows are built here and nowhere else. A campaign object that replaces this one under
    // the same name gets a whole new row from SyncCampaigns.
    if (auto* prefab = _eventPrefab.Get()) {
        for (const auto& event : _campaign->Events()) {
            auto* row = platform::Instantiate(prefab, ContentParent(*this), false)->GetComponent<SellXEventStatusMonitor>();
            if (!row) continue;
            row->Setup(event);
            // The raw pointer serves as an identity and is not dereferenced; the event row itself
            // holds the shared pointer.
            _events.emplace(event.get(), row);
        }
    }
    SetHasContent(!_campaign->Events().empty());
    OnUpdate();
}

void SellXCampaignStatusMonitor::OnUpdate() {
    if (!_campaign) return;
    const auto lifecycle = _campaign->CampaignState()->lifecycle;
    SetText(_text, SellXMonitorText::Row(_campaign->Name(), SellXMonitorText::Colour(lifecycle), SellXMonitorText::Name(lifecycle)));
}

void SellXCampaignStatusMonitor::Filter(const std::string& upperFilter, bool onEvents) {
    if (onEvents) {
        bool any = false;
        // Filter stands to the left of the || on purpose: with any first, the rows after the first
        // match would be skipped and keep their old visibility. With events "Sale" and "Quest" and
        // the filter "QUE", the first is hidden, the second shown, and the campaign stays.
        for (auto& [event, row] : _events)
            if (auto* found = row.Get()) any = found->Filter(upperFilter) || any;
        gameObject()->SetActive(any);
        return;
    }
    // An earlier filter on events may have hidden some of these rows, so they are all shown again
    // before the campaign is judged by its own name.
    for (auto& [event, row] : _events)
        if (auto* found = row.Get()) found->gameObject()->SetActive(true);
    gameObject()->SetActive(_campaign && Upper(_campaign->Name()).find(upperFilter) != std::string::npos);
}

// --- the monitor -----------------------------------------------------------------------------

void SellXMonitor::DescribeFields(platform::Fields<SellXMonitor>& fields) {
    fields.Add("_closeButton", &SellXMonitor::_closeButton)
        .Add("_campaignsArea", &SellXMonitor::_campaignsArea)
        .Add("_campaignPrefab", &SellXMonitor::_campaignPrefab)
        .Add("_expandAllButton", &SellXMonitor::_expandAllButton)
        .Add("_collapseAllButton", &SellXMonitor::_collapseAllButton)
        .Add("_filterInput", &SellXMonitor::_filterInput)
        .Add("_clearFilterButton", &SellXMonitor::_clearFilterButton)
        .Add("_eventsFilterToggle", &SellXMonitor::_eventsFilterToggle);
}

PLATFORM_REGISTER_TYPE(SellXMonitor)

void SellXMonitor::Show(std::shared_ptr<ISellXSystem> sellXSystem, platform::Transform* uiParent) {
    // While an overlay is on show the call does nothing, and the system passed in is ignored.
    if (IsShowing()) return;
    if (!s_template.Get()) s_template = platform::BuiltinAssets::Load<platform::GameObject>(BundleNames::SELLX_MONITOR_NAME);
    auto* original = s_template.Get();
    if (!original) {
        GameLogger::LogError(std::string("[SellXMonitor] : No built-in resource ") + BundleNames::SELLX_MONITOR_NAME);
        return;
    }
    auto* copy = platform::Instantiate(original, uiParent, false);
    auto* monitor = copy->GetComponent<SellXMonitor>();
    // A template without the component cannot serve as a monitor, so the copy is destroyed and
    // s_instance stays empty.
    if (!monitor) {
        platform::Object::Destroy(copy);
        return;
    }
    // Set before Inject, because campaign rows are spawned once the system is known and look up
    // Instance when they are created.
    s_instance = monitor;
    monitor->Inject(std::move(sellXSystem));
}

void SellXMonitor::Hide() {
    if (auto* monitor = s_instance.Get()) platform::Object::Destroy(monitor->gameObject());
    // Cleared at once, so IsShowing is false right after Hide and a new Show can follow in the
    // same frame.
    s_instance = nullptr;
}

bool SellXMonitor::IsShowing() { return s_instance.Get() != nullptr; }

SellXMonitor* SellXMonitor::Instance() { return s_instance.Get(); }

void SellXMonitor::OnCreate() {
    // Closing goes through Hide.
    OnClick(_closeButton, [] {});
    // Reaches both expandable levels, campaigns and their events, including rows that the filter
    // currently hides.
    OnClick(_expandAllButton, [this] {
        for (auto& [name, row] : _campaigns)
            if (auto* campaign = row.Get()) {
                campaign->Expand();
                for (auto& [event, eventRow] : campaign->_events)
                    if (auto* found = eventRow.Get()) found->Expand();
            }
    });
    OnClick(_collapseAllButton, [this] {
        for (auto& [name, row] : _campaigns)
            if (auto* campaign = row.Get()) {
                campaign->Collapse();
                for (auto& [event, eventRow] : campaign->_events)
                    if (auto* found = eventRow.Get()) found->Collapse();
            }
    });
    OnClick(_clearFilterButton, [this] {
        if (auto* input = _filterInput.Get()) input->SetText("");
    });
    // Reads the toggle at the moment of typing; a missing toggle counts as off, which filters by
    // campaign name.
    auto onEvents = [this] {
        auto* toggle = _eventsFilterToggle.Get();
        return toggle && toggle->isOn();
    };
    // onEvents is captured by copy because the local variable ends with OnCreate while the
    // listener lives on.
    if (auto* input = _filterInput.Get()) input->onValueChanged.AddListener([this, onEvents](const std::string& text) { Filter(text, onEvents()); });
    if (auto* toggle = _eventsFilterToggle.Get())
        toggle->onValueChanged.AddListener([this](bool value) {
            // Flipping the toggle applies the current text again in the new mode; without an input
            // field the empty text matches every campaign or event name.
            auto* input = _filterInput.Get();
            Filter(input ? input->text() : std::string(), value);
        });
}

void SellXMonitor::Filter(const std::string& text, bool onEvents) {
    // Upper-cased once here, as the row filters compare against upper-cased names and do not
    // convert the filter themselves.
    const std::string upper = Upper(text);
    for (auto& [name, row] : _campaigns)
        if (auto* campaign = row.Get()) campaign->Filter(upper, onEvents);
    NeedLayoutUpdate();
}

void SellXMonitor::OnUpdate() {
    // Runs before SyncCampaigns, so rows added in this update are first laid out in the next one,
    // and a single request leads to ten rebuilds in consecutive updates. The counter also runs
    // down when there is no area.
    if (_neededLayoutUpdates > 0) {
        if (auto* area = _campaignsArea.Get()) platform::Layout::RebuildNow(area);
        --_neededLayoutUpdates;
    }
    if (_sellXSystem) SyncCampaigns();
}

void SellXMonitor::SyncCampaigns() {
    const SellXCampaignMap& campaigns = _sellXSystem->Campaigns();
    bool changed = false;
    for (auto it = _campaigns.begin(); it != _campaigns.end();) {
        auto found = campaigns.find(it->first);
        auto* row = it->second.Get();
        // A row goes when its name has left the engine, when its object is gone, or when the name
        // now belongs to another campaign object, whose predecessor the row would otherwise go on
        // showing. The order of the tests matters: found and row are checked before they are
        // dereferenced.
        if (found == campaigns.end() || !row || row->_campaign != found->second) {
            if (row) platform::Object::Destroy(row->gameObject());
            it = _campaigns.erase(it);
            changed = true;
        } else {
            ++it;
        }
    }
    auto* prefab = _campaignPrefab.Get();
    auto* area = _campaignsArea.Get();
    for (const auto& [name, campaign] : campaigns) {
        // A null campaign gets no row, since Setup reads its name at once.
        if (!prefab || !campaign || _campaigns.contains(name)) continue;
        // Without a campaigns area the rows hang directly under the monitor.
        auto* row = platform::Instantiate(prefab, area ? static_cast<platform::Transform*>(area) : transform(), false)
                        ->GetComponent<SellXCampaignStatusMonitor>();
        if (!row) continue;
        row->Setup(campaign);
        _campaigns.emplace(name, row);
        changed = true;
    }
    if (changed) NeedLayoutUpdate();
}

}  // namespace quorvex

#endif

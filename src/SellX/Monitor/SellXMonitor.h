#pragma once

namespace quorvex {
// The monitor exists in builds with the developer panel only.
#ifndef NDEBUG
inline constexpr bool SellXMonitorIsBuilt = true;
#else
inline constexpr bool SellXMonitorIsBuilt = false;
#endif
}  // namespace quorvex

#ifndef NDEBUG

#include <map>
#include <memory>
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/RectTransform.h"
#include "platform/text/InputField.h"
#include "platform/text/TextLabel.h"
#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"

namespace quorvex {

class ISellXSystem;
class SellXCampaign;
class SellXEvent;
class SellXMonitor;

// A monitor row with a content area that opens and closes; its buttons show only when it has content.
class SellXExpandableComponent : public platform::Component {
public:
    SellXExpandableComponent() = default;
    SellXExpandableComponent(const SellXExpandableComponent& other);

    void Expand();
    void Collapse();
    static void DescribeFields(platform::Fields<SellXExpandableComponent>& fields);

    platform::ObjectRef<platform::GameObject> _contentArea;
    platform::ObjectRef<platform::Button> _expandButton;
    platform::ObjectRef<platform::Button> _collapseButton;
    platform::ObjectRef<platform::GameObject> _buttonsOn;
    platform::ObjectRef<platform::GameObject> _buttonsOff;
    platform::ObjectRef<SellXMonitor> _sellXMonitor;
    bool _hasContent = false;

protected:
    void OnCreate() final;
    virtual void OnWake() {}
    void SetHasContent(bool hasContent);
    void AskForLayout() const;
};

// One state entry of an event: "key: value" on one line.
class SellXEventPropertyMonitor final : public platform::Component {
public:
    SellXEventPropertyMonitor() = default;
    SellXEventPropertyMonitor(const SellXEventPropertyMonitor& other)
        : Component(other), _editButton(other._editButton), _text(other._text) {}

    void Setup(std::shared_ptr<SellXEvent> event, std::string property);
    static void DescribeFields(platform::Fields<SellXEventPropertyMonitor>& fields);

    platform::ObjectRef<platform::Button> _editButton;
    platform::ObjectRef<platform::TextLabel> _text;
    std::shared_ptr<SellXEvent> _event;
    std::string _property;

protected:
    void OnCreate() override;
    void OnUpdate() override;
};

// The event's template data as coloured JSON, closed by its own button.
class SellXEventSegmentDataViewer final : public platform::Component {
public:
    SellXEventSegmentDataViewer() = default;
    SellXEventSegmentDataViewer(const SellXEventSegmentDataViewer& other)
        : Component(other), _closeButton(other._closeButton), _title(other._title), _text(other._text) {}

    void Setup(const std::string& eventName, const std::string& templateData);
    static void DescribeFields(platform::Fields<SellXEventSegmentDataViewer>& fields);

    platform::ObjectRef<platform::Button> _closeButton;
    platform::ObjectRef<platform::TextLabel> _title;
    platform::ObjectRef<platform::TextLabel> _text;

protected:
    void OnCreate() override;
};

class SellXEventStatusMonitor final : public SellXExpandableComponent {
public:
    SellXEventStatusMonitor() = default;
    SellXEventStatusMonitor(const SellXEventStatusMonitor& other)
        : SellXExpandableComponent(other),
          _text(other._text),
          _propPrefab(other._propPrefab),
          _segmentDataViewerPrefab(other._segmentDataViewerPrefab),
          _segmentButton(other._segmentButton) {}

    void Setup(std::shared_ptr<SellXEvent> event);
    // Shows the row when its upper-cased event name holds the upper-cased filter; answers that.
    bool Filter(const std::string& upperFilter);
    void OpenSegmentData();
    static void DescribeFields(platform::Fields<SellXEventStatusMonitor>& fields);

    platform::ObjectRef<platform::TextLabel> _text;
    platform::ObjectRef<platform::GameObject> _propPrefab;
    platform::ObjectRef<platform::GameObject> _segmentDataViewerPrefab;
    platform::ObjectRef<platform::Button> _segmentButton;
    std::shared_ptr<SellXEvent> _event;
    std::map<std::string, platform::ObjectRef<SellXEventPropertyMonitor>> _properties;

protected:
    void OnWake() override;
    void OnUpdate() override;

private:
    void SyncProperties();
};

class SellXCampaignStatusMonitor final : public SellXExpandableComponent {
public:
    SellXCampaignStatusMonitor() = default;
    SellXCampaignStatusMonitor(const SellXCampaignStatusMonitor& other)
        : SellXExpandableComponent(other), _text(other._text), _eventPrefab(other._eventPrefab) {}

    void Setup(std::shared_ptr<SellXCampaign> campaign);
    // On events: the rows of matching events, and the campaign when any matched; otherwise the
    // campaign by its own name with all its events.
    void Filter(const std::string& upperFilter, bool onEvents);
    static void DescribeFields(platform::Fields<SellXCampaignStatusMonitor>& fields);

    platform::ObjectRef<platform::TextLabel> _text;
    platform::ObjectRef<platform::GameObject> _eventPrefab;
    std::shared_ptr<SellXCampaign> _campaign;
    std::map<SellXEvent*, platform::ObjectRef<SellXEventStatusMonitor>> _events;

protected:
    void OnUpdate() override;
};

// A developer overlay over the live-ops engine: campaigns, their events and each event's state,
// with a name filter. It only reads. Debug builds only; nothing in the game opens it but the
// developer option.
class SellXMonitor final : public platform::Component {
public:
    SellXMonitor() = default;
    SellXMonitor(const SellXMonitor& other)
        : Component(other),
          _closeButton(other._closeButton),
          _campaignsArea(other._campaignsArea),
          _campaignPrefab(other._campaignPrefab),
          _expandAllButton(other._expandAllButton),
          _collapseAllButton(other._collapseAllButton),
          _filterInput(other._filterInput),
          _clearFilterButton(other._clearFilterButton),
          _eventsFilterToggle(other._eventsFilterToggle) {}

    static void Show(std::shared_ptr<ISellXSystem> sellXSystem, platform::Transform* uiParent);
    static void Hide();
    static bool IsShowing();
    // The shown overlay, or none.
    static SellXMonitor* Instance();

    void Inject(std::shared_ptr<ISellXSystem> sellXSystem) { _sellXSystem = std::move(sellXSystem); }
    void NeedLayoutUpdate() { _neededLayoutUpdates = 10; }
    void Filter(const std::string& text, bool onEvents);
    static void DescribeFields(platform::Fields<SellXMonitor>& fields);

    platform::ObjectRef<platform::Button> _closeButton;
    platform::ObjectRef<platform::RectTransform> _campaignsArea;
    platform::ObjectRef<platform::GameObject> _campaignPrefab;
    platform::ObjectRef<platform::Button> _expandAllButton;
    platform::ObjectRef<platform::Button> _collapseAllButton;
    platform::ObjectRef<platform::InputField> _filterInput;
    platform::ObjectRef<platform::Button> _clearFilterButton;
    platform::ObjectRef<platform::Toggle> _eventsFilterToggle;
    std::shared_ptr<ISellXSystem> _sellXSystem;
    std::map<std::string, platform::ObjectRef<SellXCampaignStatusMonitor>> _campaigns;
    int32_t _neededLayoutUpdates = 0;

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    void SyncCampaigns();
};

}  // namespace quorvex

#endif

// Random data bags resolved against the template fixtures of the content folder: resolution must
// never throw and never crash, whatever the bag holds, and every failure must come back as a
// resolve error naming its variable or component. A few frames then run the timers, bars and
// calendar days on what was resolved.
//
// Input: one byte choosing the fixture, then "key=value" lines. A key "L:K" sets the localised
// text of K (remote formats among them); "Q:title", "Q:reward", "Q:points" describe a quest row
// added to the quests panel.
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "platform/Exceptions.h"
#include "platform/assets/ContentAssets.h"
#include "platform/compat/Parse.h"
#include "platform/log/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"
#include "platform/tasks/TaskCompletionSource.h"
#include "platform/tasks/UnobservedExceptions.h"

#include "Resource/GearResourceItem.h"
#include "Resource/Parsing/ResourceStringParser.h"
#include "Shared/Templates/Components/CalendarDayComponent.h"
#include "Shared/Templates/Components/Quests/QuestInfoComponent.h"
#include "Shared/Templates/Components/TextComponent.h"
#include "Shared/Templates/Core/DynamicTemplate.h"
#include "Shared/Templates/Core/StateBag.h"
#include "Shared/Templates/InputBlockerProvider.h"
#include "Shared/Templates/Providers/ITemplateBindToFXAudioChannelProvider.h"
#include "Shared/Templates/Providers/ITemplateLocalizationProvider.h"
#include "Shared/Templates/Providers/ITemplatePriceProvider.h"
#include "Shared/Templates/Providers/ITemplateResourceProvider.h"
#include "Shared/Templates/Providers/ITemplateTimeProvider.h"

using namespace quorvex;

namespace {

// The first input byte picks an entry by remainder: 7 with five names gives index 2,
// "QuestsPanel". Adding or moving a name changes the fixture that a saved input runs on.
const char* const fixtures[] = {"OfferPopup", "CalendarPopup", "QuestsPanel", "QuestRow", "AchievementQuestRow"};

// One object answers for five provider interfaces from memory alone, with a fixed clock and no
// waiting, so that an input gives the same run each time it is replayed.
struct Providers : ITemplateLocalizationProvider,
                   ITemplatePriceProvider,
                   ITemplateTimeProvider,
                   ITemplateBindToFXAudioChannelProvider,
                   ITemplateResourceProvider {
    std::map<std::string, std::string> texts;

    std::string GetLocalized(const std::string& key) override {
        auto found = texts.find(key);
        // A key without an "L:" line comes back as its own text.
        return found == texts.end() ? key : found->second;
    }
    std::string GetLocalizedPriceString(const std::string& sku) override { return sku; }
    platform::DateTime GetTimeNow() override { return platform::DateTime(2024, 12, 18, 10, 0, 0); }
    platform::DateTime GetTimeNowUtc() override { return platform::DateTime(2024, 12, 18, 10, 0, 0); }
    void BindToFXChannel(const std::vector<platform::AudioSource*>&) override {}
    std::shared_ptr<IResourceGroup> ParseAndConvert(const std::string& resourceString) override {
        auto group = ResourceStringParser().Parse(resourceString);
        // Items of the direct child groups move up into the parent, after its own items. The
        // children can be cleared only after this loop, which reads from them.
        for (const auto& child : group->ChildGroups()) {
            for (const auto& item : child->Items()) group->Items().push_back(item);
        }
        group->ChildGroups().clear();
        return group;
    }
    platform::Task<platform::ObjectRef<platform::Sprite>> GetGearSprite(std::shared_ptr<GearResourceItem>,
                                                                       platform::CancellationToken) override {
        // The task is already finished when it is returned, holding an empty sprite reference, so
        // a caller does not depend on a later frame to get its result.
        platform::TaskCompletionSource<platform::ObjectRef<platform::Sprite>> source;
        source.TrySetResult(platform::ObjectRef<platform::Sprite>());
        return source.GetTask();
    }
    ResourceViewData GetViewDataForResource(ResourceType, const std::string&, int64_t amount, TextFormatType) override {
        return {std::to_string(amount), nullptr, nullptr, nullptr};
    }
    std::string Format(ResourceType, int64_t value, TextFormatType) override { return std::to_string(value); }
};

void Check(bool condition) {
    // The trap ends the process in any build type, which libFuzzer records as a finding; an assert
    // would vanish under NDEBUG.
    if (!condition) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool prepared = [] {
        platform::Log::SetStandardErrorEnabled(false);
        return true;
    }();
    (void)prepared;
    // Without a first byte there is no fixture to choose, and size - 1 below would wrap around to
    // a huge length.
    if (size == 0) return 0;
    const std::string fixture = fixtures[data[0] % std::size(fixtures)];

    Providers providers;
    TemplateDataBag bag;
    std::map<std::string, std::string> quest;
    std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
    while (!rest.empty()) {
        const size_t end = rest.find('\n');
        const std::string_view line = rest.substr(0, end);
        // The last line may lack a newline. Then end is npos, and end + 1 would wrap to 0 and give
        // the same rest again for ever, so the rest is emptied instead.
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        const size_t equals = line.find('=');
        if (equals == std::string_view::npos) continue;
        const std::string key(line.substr(0, equals));
        // Only the first equals sign splits, so "Q:reward=a=b" stores "a=b" under "reward". When a
        // key is repeated, its last line wins.
        const std::string value(line.substr(equals + 1));
        if (key.starts_with("L:")) {
            providers.texts[key.substr(2)] = value;
        } else if (key.starts_with("Q:")) {
            quest[key.substr(2)] = value;
        } else {
            bag[key] = value;
        }
    }

    platform::Runtime runtime;
    // Two steps up from this source file, out of fuzz, lead to the folder that holds content, so
    // the path does not depend on the working directory as long as __FILE__ is absolute.
    static const std::filesystem::path content = std::filesystem::path(__FILE__).parent_path().parent_path() / "content";
    platform::ContentAssets::Current().SetRoot(content);
    auto original = platform::ContentAssets::Current().Load<platform::GameObject>("Resources/Templates/" + fixture);
    Check(original.Get() != nullptr);
    platform::GameObject* root = platform::Instantiate(original.Get());

    InputBlockerProvider inputBlocker;
    StateBag::Source state;
    StateBag stateBag(state);
    auto* info = root->GetComponent<QuestInfoComponent>();
    // Quest lines matter only when the fixture's root has a QuestInfoComponent and at least one
    // was given; otherwise they are read and ignored.
    if (info && !quest.empty()) {
        QuestDefinition definition;
        definition.id = "fuzz";
        definition.titleLocXKey = quest["title"];
        definition.rewardResourceString = quest["reward"];
        platform::Parse::TryInt32(quest["points"], definition.pointsNeeded);
        int32_t type = 0;
        platform::Parse::TryInt32(quest["type"], type);
        // Brings any number into 0 to 2. The remainder keeps the sign, so 5 gives 2 and -4 gives
        // -1, then 1. Negating the remainder rather than the number keeps the lowest int32 from
        // overflowing.
        definition.questType = static_cast<QuestType>(type % 3 < 0 ? -(type % 3) : type % 3);
        auto [rowTemplate, parent] = info->GetSpawnInfoByQuestType(definition.questType);
        // The row is put under its parent before the panel is initialised and resolved below, so
        // that it is already in the tree by then.
        auto* row = platform::Instantiate(rowTemplate, parent->transform());
        row->InitializeQuest(definition, definition.pointsNeeded / 2);
    }

    auto* view = root->GetComponent<DynamicTemplate>();
    std::vector<ResolveError> errors;
    if (view) {
        view->Initialize();
        // The same object fills the first five places, once for each interface. The pointers stay
        // valid because providers, bag, inputBlocker and stateBag live until the function returns.
        view->Inject(&providers, &providers, &providers, &providers, &providers, nullptr, nullptr, &inputBlocker, nullptr, bag,
                     &stateBag);
        try {
            errors = view->Resolve();
        } catch (...) {
            // A template with a DynamicTemplate root must report failures in the returned list, so
            // any exception at all is a finding, even one of the platform's own.
            __builtin_trap();
        }
    } else {
        // A fixture without a DynamicTemplate must be a quest row, which is resolved directly.
        // Here a platform exception is an accepted outcome, while any other type leaves the
        // function and ends the run. The errors list stays empty on this path.
        auto* row = root->GetComponent<QuestComponent>();
        Check(row != nullptr);
        row->Inject({&providers, &providers, &providers, &providers, nullptr, nullptr, &inputBlocker, nullptr}, &bag, &stateBag);
        try {
            row->Resolve();
        } catch (const platform::Exception&) {
        }
    }
    for (const ResolveError& error : errors) Check(error.exception != nullptr && !error.component.empty());

    // One number and one text are passed, so that format patterns coming from the input meet both
    // kinds of argument.
    for (auto* text : root->FindAllInChildren<TextComponent>(true)) text->ApplyWithFormat({1500, "x"});
    CalendarDayComponent::DaySet claimed{2};
    CalendarDayComponent::DaySet missed;
    for (auto* day : root->FindAllInChildren<CalendarDayComponent>(true)) {
        // The start lies two days and two hours before the fixed time that the providers report,
        // so the calendar is under way. Day 2 is claimed and no day is missed.
        day->SetCalendarStartTime(platform::DateTime(2024, 12, 16, 8, 0, 0));
        day->UpdateCalendarProgress(platform::DateTime::MinValue, &claimed, &missed);
    }
    // Three steps of 0.4 add up to 1.2, so work that waits for a later frame gets to run before
    // the objects are released.
    for (int frame = 0; frame < 3; ++frame) runtime.Step(0.4);
    return 0;
}

/*
 * Supplies the template tests with a small world: fake providers with predictable answers, one
 * runtime, a state bag and the repository's content folder. A test spawns a template by name,
 * injects the world's providers together with its own bag, and then finds objects and components
 * by path. The fakes record their calls or expose public fields, so tests can steer and inspect
 * them. Lookups that find nothing throw, which ends a test at the cause instead of at a null
 * pointer later.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/ContentAssets.h"
#include "platform/compat/DateTime.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"
#include "platform/tasks/TaskCompletionSource.h"

#include "Resource/GearResourceItem.h"
#include "Resource/Parsing/ResourceStringParser.h"
#include "Resource/SimpleResourceGroup.h"
#include "Shared/Templates/Core/DynamicTemplate.h"
#include "Shared/Templates/Core/StateBag.h"
#include "Shared/Templates/InputBlockerProvider.h"
#include "Shared/Templates/Providers/ITemplateBindToFXAudioChannelProvider.h"
#include "Shared/Templates/Providers/ITemplateLocalizationProvider.h"
#include "Shared/Templates/Providers/ITemplatePriceProvider.h"
#include "Shared/Templates/Providers/ITemplateResourceProvider.h"
#include "Shared/Templates/Providers/ITemplateTimeProvider.h"
#include "support/RepoContent.h"

namespace quorvex::testing {

// Localised texts from a table; a key without an entry comes back in brackets.
struct FakeLocalization : ITemplateLocalizationProvider {
    std::map<std::string, std::string> texts;
    std::string GetLocalized(const std::string& key) override {
        auto found = texts.find(key);
        return found == texts.end() ? "[" + key + "]" : found->second;
    }
};

struct FakePrices : ITemplatePriceProvider {
    std::string GetLocalizedPriceString(const std::string& sku) override { return "$" + sku; }
};

// Time stands still unless a test changes utcNow, so remaining times come out exact. Local time
// and UTC are the same here.
struct FakeTime : ITemplateTimeProvider {
    platform::DateTime utcNow{2024, 12, 18, 10, 0, 0, 0, platform::DateTimeKind::Utc};
    platform::DateTime GetTimeNow() override { return utcNow; }
    platform::DateTime GetTimeNowUtc() override { return utcNow; }
};

// Keeps the number of calls but only the size of the latest list.
struct FakeAudio : ITemplateBindToFXAudioChannelProvider {
    int calls = 0;
    size_t lastCount = 0;
    void BindToFXChannel(const std::vector<platform::AudioSource*>& sources) override {
        ++calls;
        lastCount = sources.size();
    }
};

// Parses with the game's parser and lays gear child groups out flat, as the conversion does;
// amounts are written as "<amount>" and gear sprites arrive when the test says so.
struct FakeResources : ITemplateResourceProvider {
    std::vector<std::string> viewRequests;
    // One source per sprite request, in order of the calls. The task handed out stays pending
    // until the test completes its source.
    std::vector<std::shared_ptr<platform::TaskCompletionSource<platform::ObjectRef<platform::Sprite>>>> pendingGear;
    bool emptyTexts = false;
    // Given for gems, to be cloned in place of the icon image.
    platform::GameObject* gemsIconTemplate = nullptr;

    std::shared_ptr<IResourceGroup> ParseAndConvert(const std::string& resourceString) override {
        // Empty or blank text skips the parser and gives a group without items.
        if (resourceString.find_first_not_of(' ') == std::string::npos) return std::make_shared<SimpleResourceGroup>();
        auto group = ResourceStringParser().Parse(resourceString);
        // Child items are appended after the group's own. Only one level is walked, and the child
        // groups are cleared afterwards so that their items do not appear twice.
        for (const auto& child : group->ChildGroups()) {
            for (const auto& item : child->Items()) group->Items().push_back(item);
        }
        group->ChildGroups().clear();
        return group;
    }
    platform::Task<platform::ObjectRef<platform::Sprite>> GetGearSprite(std::shared_ptr<GearResourceItem>,
                                                                       platform::CancellationToken) override {
        auto source = std::make_shared<platform::TaskCompletionSource<platform::ObjectRef<platform::Sprite>>>();
        pendingGear.push_back(source);
        return source->GetTask();
    }
    ResourceViewData GetViewDataForResource(ResourceType type, const std::string& id, int64_t amount,
                                            TextFormatType) override {
        // Recorded as type, id and amount joined by ":", which lets a test compare requests as
        // plain strings.
        viewRequests.push_back(ToString(type) + ":" + id + ":" + std::to_string(amount));
        platform::GameObject* iconTemplate = type == ResourceType::Gems ? gemsIconTemplate : nullptr;
        return {emptyTexts ? "" : std::to_string(amount), nullptr, iconTemplate, nullptr};
    }
    std::string Format(ResourceType, int64_t value, TextFormatType) override { return std::to_string(value); }
};

// The templates' providers, one runtime, and the content folder of the repository.
struct TemplateWorld {
    platform::Runtime runtime;
    FakeLocalization localization;
    FakePrices prices;
    FakeTime time;
    FakeAudio audio;
    FakeResources resources;
    InputBlockerProvider inputBlocker;
    StateBag::Source state;
    StateBag stateBag{state};

    TemplateWorld() { platform::ContentAssets::Current().SetRoot(support::RepoContentFolder()); }

    // A clone in the scene of the template document under "Resources/Templates/".
    platform::GameObject* Spawn(const std::string& name) {
        // The loaded object is only the original; tests change the clone, so the original keeps
        // its state.
        auto original = platform::ContentAssets::Current().Load<platform::GameObject>("Resources/Templates/" + name);
        if (!original.Get()) throw std::runtime_error("no template " + name);
        return platform::Instantiate(original.Get());
    }

    // Hands out pointers to this world's members and the caller's bag by reference, so the world
    // has to outlive the view's use of them. Providers without a fake are passed as null.
    void Inject(DynamicTemplate& view, TemplateDataBag& bag) {
        view.Inject(&audio, &resources, &prices, &localization, &time, nullptr, nullptr, &inputBlocker, nullptr, bag,
                    &stateBag);
    }

    // The same providers as in Inject, without the audio one, for code that takes them as a
    // bundle.
    TemplateProviders Providers() {
        return {&resources, &prices, &localization, &time, nullptr, nullptr, &inputBlocker, nullptr};
    }
};

// A descendant by its names joined with "/".
inline platform::GameObject* Child(platform::GameObject* root, const std::string& path) {
    platform::Transform* at = root->transform();
    size_t start = 0;
    // Goes down one name per round. For "Row/Icon" the first round finds "Row" and moves start to
    // 4, the second finds no further slash, takes "Icon" and stops. A name that is not found ends
    // the loop with null.
    while (at && start <= path.size()) {
        const size_t slash = path.find('/', start);
        at = at->Find(std::string_view(path).substr(start, slash == std::string::npos ? std::string::npos : slash - start));
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    if (!at) throw std::runtime_error("no child " + path);
    return at->gameObject();
}

// T may be a base class: asking for DynamicComponent at "BuyButton" finds the purchase button.
template <typename T>
T* ComponentAt(platform::GameObject* root, const std::string& path) {
    T* component = Child(root, path)->GetComponent<T>();
    if (!component) throw std::runtime_error("no component at " + path);
    return component;
}

}  // namespace quorvex::testing

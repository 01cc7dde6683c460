/*
 * Keeps one process-wide list of named methods and runs a persistent call by searching it. Invoke
 * resolves the call's target, picks the stored or the event's argument, then tries the entries of
 * that name in order until one accepts the object. The built-in entries check the type with
 * dynamic_cast and return false on a mismatch, which sends the search on to the next entry.
 */
#include "platform/ui/PersistentMethods.h"

#include <vector>

#include "platform/log/Log.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace platform {
namespace {

struct Entry {
    std::string name;
    PersistentMethods::Method method;
};

// Numbers count as true when non-zero, so 2 and 0.5f give true; text and an empty argument give
// false, even the text "true".
bool AsBool(const PersistentArgument& argument) {
    if (auto* b = std::get_if<bool>(&argument)) return *b;
    if (auto* i = std::get_if<int32_t>(&argument)) return *i != 0;
    if (auto* f = std::get_if<float>(&argument)) return *f != 0.0f;
    return false;
}

// Built on first use, so Register also works from another file's static initialiser.
std::vector<Entry>& Methods() {
    static std::vector<Entry> methods = [] {
        std::vector<Entry> builtIn;
        builtIn.push_back({"SetActive", [](Object& target, const PersistentArgument& a) {
                               auto* object = dynamic_cast<GameObject*>(&target);
                               if (!object) return false;
                               object->SetActive(AsBool(a));
                               return true;
                           }});
        builtIn.push_back({"SetEnabled", [](Object& target, const PersistentArgument& a) {
                               auto* component = dynamic_cast<Component*>(&target);
                               if (!component) return false;
                               component->SetEnabled(AsBool(a));
                               return true;
                           }});
        return builtIn;
    }();
    return methods;
}

}  // namespace

void PersistentMethods::Register(std::string name, Method method) { Methods().push_back({std::move(name), std::move(method)}); }

bool PersistentMethods::Invoke(const PersistentCall& call, const PersistentArgument& eventArgument) {
    Object* target = call.target.Get();
    if (!target) {
        Log::Warning("A persistent listener \"" + call.method + "\" has no target.");
        return false;
    }
    const PersistentArgument& argument = call.dynamic ? eventArgument : call.argument;
    for (const auto& entry : Methods()) {
        // Names may repeat: two classes can register the same one, and the first entry that
        // accepts the target wins.
        if (entry.name == call.method && entry.method(*target, argument)) return true;
    }
    Log::Warning("A persistent listener names \"" + call.method + "\", which its target does not have.");
    return false;
}

}  // namespace platform

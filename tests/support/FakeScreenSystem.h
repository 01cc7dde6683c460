#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/assets/BuiltinAssets.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"

#include "UI/Screens/IScreenSystem.h"
#include "UI/Screens/MenuScreen.h"

namespace fakes {

// A screen system that makes each screen with the factory its test gives, keeps the live ones by
// the class they were asked for (a recording subclass answers for the class it stands in for) and
// destroys a disposed one.
class ScreenSystem final : public quorvex::IScreenSystem {
public:
    using Factory = std::function<quorvex::MenuScreen*(const quorvex::ScreenClass&)>;

    ScreenSystem() = default;
    explicit ScreenSystem(Factory factory) : make(std::move(factory)) {}

    // None, or one that answers null: the system has no template for that class.
    Factory make;
    int disposed = 0;
    // Every screen disposed, in order (a ref: null once destroyed, still comparable by raw()).
    std::vector<platform::ObjectRef<quorvex::MenuScreen>> disposals;

    // The live screen last made for class Asked, as the T it was made as (a recording subclass),
    // or null.
    template <typename Asked, typename T = Asked>
    T* Live() const {
        quorvex::MenuScreen* screen = Find(typeid(Asked));
        if constexpr (std::is_same_v<Asked, T>) return static_cast<T*>(screen);
        else return dynamic_cast<T*>(screen);
    }

    // A copy of the screen the content ships at path, named as its template as the real system
    // names it, or null when none ships there.
    template <typename T>
    static T* Shipped(const std::string& path) {
        auto shipped = platform::BuiltinAssets::Load<platform::GameObject>(path);
        if (shipped.IsNull()) return nullptr;
        auto* copy = platform::Instantiate(shipped.Get());
        copy->name = shipped->name;
        return copy->GetComponent<T>();
    }

    void DisposeScreen(const platform::ObjectRef<quorvex::MenuScreen>& target) override {
        ++disposed;
        disposals.push_back(target);
        auto* live = target.Get();
        if (!live) return;
        std::erase_if(_live, [live](const auto& entry) { return entry.second == live; });
        platform::Object::Destroy(live->gameObject());
    }

protected:
    quorvex::MenuScreen* CreateScreen(const quorvex::ScreenClass& screenClass) override {
        quorvex::MenuScreen* screen = make ? make(screenClass) : nullptr;
        if (screen) _live.emplace_back(screenClass.type, screen);
        return screen;
    }
    quorvex::MenuScreen* GetScreen(std::type_index screenClass) override { return Find(screenClass); }

private:
    quorvex::MenuScreen* Find(std::type_index screenClass) const {
        for (auto it = _live.rbegin(); it != _live.rend(); ++it)
            if (it->first == screenClass && it->second) return it->second.Get();
        return nullptr;
    }

    // Refs, so that a screen destroyed behind the system's back reads as gone.
    std::vector<std::pair<std::type_index, platform::ObjectRef<quorvex::MenuScreen>>> _live;
};

}  // namespace fakes

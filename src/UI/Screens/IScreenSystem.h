#pragma once

#include <string>
#include <typeindex>
#include <typeinfo>
#include <utility>

#include "UI/Screens/MenuScreen.h"
#include "platform/di/TypeName.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/ObjectType.h"

namespace quorvex {

// A screen class as the screen systems see it: its identity, its full name (for the lookup of
// its template and for errors), how to find it on a template, and its own name: the one it is
// registered under for content (PLATFORM_REGISTER_TYPE), which a subclass does not share, or its
// full name when it is not registered.
struct ScreenClass {
    std::type_index type;
    std::string fullName;
    MenuScreen* (*findOn)(const platform::GameObject& object);
    std::string name;

    template <typename T>
        requires std::is_base_of_v<MenuScreen, T>
    static ScreenClass Of() {
        const platform::ObjectType& objectType = platform::ObjectType::Of<T>();
        std::string fullName = platform::TypeNameOf<T>();
        std::string name = objectType.registered() ? objectType.name() : fullName;
        return ScreenClass{typeid(T), std::move(fullName),
                           [](const platform::GameObject& object) -> MenuScreen* { return object.GetComponent<T>(); },
                           std::move(name)};
    }
};

// Creates, finds and disposes the screens of one scope.
class IScreenSystem {
public:
    virtual ~IScreenSystem() = default;

    // Throws when the system has no template for T.
    template <typename T>
        requires std::is_base_of_v<MenuScreen, T>
    T* CreateScreen() {
        return static_cast<T*>(CreateScreen(ScreenClass::Of<T>()));
    }
    // Does nothing for a screen that is gone or once the system is disposed; throws for a screen
    // this system did not make.
    virtual void DisposeScreen(const platform::ObjectRef<MenuScreen>& screen) = 0;
    // The first live screen of exactly class T (a subclass of T does not match), or null.
    template <typename T>
        requires std::is_base_of_v<MenuScreen, T>
    MenuScreen* GetScreen() {
        return GetScreen(std::type_index(typeid(T)));
    }

protected:
    virtual MenuScreen* CreateScreen(const ScreenClass& screenClass) = 0;
    virtual MenuScreen* GetScreen(std::type_index screenClass) = 0;
};

}  // namespace quorvex

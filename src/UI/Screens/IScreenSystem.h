#pragma once

#include <string>
#include <typeindex>
#include <typeinfo>

#include "UI/Screens/MenuScreen.h"
#include "platform/di/TypeName.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"

namespace quorvex {

// A screen class as the screen systems see it: its identity, its full name (for the lookup of
// its template and for errors) and how to find it on a template.
struct ScreenClass {
    std::type_index type;
    std::string fullName;
    MenuScreen* (*findOn)(const platform::GameObject& object);

    template <typename T>
        requires std::is_base_of_v<MenuScreen, T>
    static ScreenClass Of() {
        return ScreenClass{typeid(T), platform::TypeNameOf<T>(),
                           [](const platform::GameObject& object) -> MenuScreen* { return object.GetComponent<T>(); }};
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

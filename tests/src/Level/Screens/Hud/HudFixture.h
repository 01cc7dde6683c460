#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "platform/assets/BuiltinAssets.h"
#include "platform/assets/ContentAssets.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

#include "Level/Interfaces/IQuorvexHudScreen.h"
#include "Level/Scene/Joystick.h"
#include "Level/Screens/Hud/QuorvexHudScreen.h"
#include "Level/Screens/QuorvexScreenSystem.h"
#include "UI/UIRootService.h"
#include "support/RepoContent.h"

namespace hudfixtures {

// Stands for the player's joystick component, which lives with the player.
class FakeJoystickComponent final : public platform::Component, public quorvex::IJoystick {
public:
    void StopJoystick() override { ++stops; }
    void SetActive(bool active) override { gameObject()->SetActive(active); }
    int stops = 0;
};

// Puts a counting joystick below the display in place of the template's own, inactive like the
// template keeps it.
inline FakeJoystickComponent* ReplaceJoystick(quorvex::QuorvexHudScreen& hud) {
    for (auto* own : hud.gameObject()->FindAllInChildren<quorvex::Joystick>(true)) platform::Object::DestroyNow(own->gameObject());
    auto* stick = platform::GameObject::Create("Joystick");
    stick->transform()->SetParent(hud.gameObject()->transform(), false);
    auto* joystick = stick->AddComponent<FakeJoystickComponent>();
    stick->SetActive(false);
    return joystick;
}

// The display made from content through the level's screen system, as the level run makes it.
struct HudFixture : ::testing::Test {
    platform::Runtime runtime;
    std::shared_ptr<quorvex::QuorvexScreenConfiguration> configuration =
        std::make_shared<quorvex::QuorvexScreenConfiguration>();
    std::shared_ptr<quorvex::QuorvexScreenSystem> screens;

    void SetUp() override {
        platform::ContentAssets::Current().SetRoot(support::RepoContentFolder());
        auto loaded = platform::BuiltinAssets::Load<quorvex::QuorvexScreenConfiguration>("Level/QuorvexScreenConfiguration");
        ASSERT_FALSE(loaded.IsNull());
        configuration->hudScreen = loaded->hudScreen;
        screens = std::make_shared<quorvex::QuorvexScreenSystem>(configuration, nullptr, nullptr, nullptr, nullptr,
                                                                  nullptr, nullptr, nullptr,
                                                                  std::make_shared<quorvex::UIRootService>(nullptr));
    }
    void TearDown() override { screens->Dispose(); }

    // Creates the display with a counting joystick below it.
    quorvex::QuorvexHudScreen* CreateHud() {
        auto created = quorvex::MakeQuorvexHudScreenFactory(screens)();
        if (!created) return nullptr;
        auto* hud = dynamic_cast<quorvex::QuorvexHudScreen*>(created.get());
        joystick = ReplaceJoystick(*hud);
        return hud;
    }

    FakeJoystickComponent* joystick = nullptr;
};

}  // namespace hudfixtures

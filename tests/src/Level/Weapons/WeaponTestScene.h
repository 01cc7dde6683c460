#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/messaging/IPublisher.h"
#include "platform/physics/Body2D.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/LayerMask.h"
#include "platform/scene/Transform.h"

#include "Messages/Level/Combat.h"

namespace weapons_test {

using namespace platform;

struct RecordingHitPublisher : IPublisher<quorvex::BulletHitMessage> {
    std::vector<std::string> hits;
    void Publish(const quorvex::BulletHitMessage& message) override {
        auto* object = message.objectHit.Get();
        hits.push_back(object ? object->name : "(none)");
    }
};

// A runtime with an orthographic camera of half height 5 and aspect 1 at the origin.
struct WeaponScene {
    Runtime runtime;
    Camera* camera = nullptr;

    WeaponScene() {
        auto* cameraObject = GameObject::Create("Camera");
        camera = cameraObject->AddComponent<Camera>();
        camera->orthographicSize = 5;
        camera->SetAspect(1);
    }

    static GameObject* Object(const std::string& name, Vector3 at, const char* layer = "Default") {
        auto* object = GameObject::Create(name);
        object->SetLayer(LayerMask::NameToLayer(layer));
        object->transform()->SetPosition(at);
        return object;
    }
    // A solid box on a layer, with a static body of its own.
    static GameObject* Box(const std::string& name, Vector3 at, const char* layer, Vector2 size = {0.5f, 0.5f}) {
        auto* object = Object(name, at, layer);
        object->AddComponent<BoxCollider2D>()->size = size;
        return object;
    }
    // A moving trigger: a dynamic body without gravity moved by its transform.
    static void MovingTrigger(GameObject* object, float radius) {
        object->AddComponent<Body2D>()->bodyType = BodyType2D::Dynamic;
        auto* circle = object->AddComponent<CircleCollider2D>();
        circle->radius = radius;
        circle->isTrigger = true;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) runtime.Step();
    }
};

}  // namespace weapons_test

// The fixture of the tests that touch sprites and UI: fingers, an overlay canvas, and a main camera for which a world
// unit is 100 pixels from the bottom left.
#pragma once

#include "controls/pointer_test.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider_2d.h"
#include "support/lua.h"

namespace vantro {

// Notes the calls by name that its object gets, among those of `Listen`: "Bowl.OnDrop Sweet".
struct Receiver : Component {
    static void Describe(Description<Receiver>& type) {
        type.Name("Receiver").Base<Component>();
        for (const char* method : {"OnHover", "OnHoverOut", "OnDrop", "OnDown", "OnUp", "OnClick", "OnClickNone"}) {
            type.Method(method, [method](Receiver& self, const Value& argument) {
                std::string call = self.Name() + "." + method;
                if (const Object* object = argument.AsObject()) call += " " + object->Name();
                if (!argument.Items().empty()) call += fmt::format(" {} colliders", argument.Items().size());
                RunLua("table.insert(heard, '" + call + "')");
            });
        }
    }
};

class TouchTest : public PointerTest {
protected:
    TouchTest() {
        camera.GetGameObject().tag = "MainCamera";
        camera.orthographic = true;
        camera.orthographicSize = 4.8f;
        camera.GetTransform().SetPosition({2.7f, 4.8f, -10});
        RunLua("heard = {}");
    }

    // A sprite with a collider, one unit wide.
    static GameObject& Square(std::string name, const Vector3& position) {
        GameObject& object = Spawn<SpriteRenderer>(std::move(name)).GetGameObject();
        object.GetTransform().SetPosition(position);
        object.AddComponent<BoxCollider2D>();
        object.AddComponent<Receiver>();
        return object;
    }

    // Has a script note each of these events of the component, which it knows as `subject`, by its name.
    static void Listen(Component& component, const std::vector<std::string>& events) {
        SetGlobal("subject", component);
        for (const std::string& event : events) {
            RunLua(fmt::format("subject.{0}:AddListener(function() table.insert(heard, '{0}') end)", event));
        }
    }

    static std::vector<std::string> Heard() {
        auto heard = Eval<std::vector<std::string>>("heard");
        RunLua("heard = {}");
        return heard;
    }

    Camera& camera = Spawn<Camera>("Camera");
};

}  // namespace vantro

// The fixture of the tests that work the UI by hand: an overlay canvas whose units are screen pixels, and fingers.
#pragma once

#include <string>

#include "engine/input/input.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/graphic/image.h"
#include "support/engine_test.h"

namespace vantro {

class PointerTest : public EngineTest {
protected:
    PointerTest() {
        canvas.GetGameObject().AddComponent<GraphicRaycaster>();
        Step();
    }

    // An image over `area`, which counts from its parent's bottom left.
    GameObject& Panel(std::string name, const Rect& area, GameObject* parent = nullptr) {
        auto& image = Spawn<Image>(std::move(name), parent ? &parent->GetTransform() : &canvas.GetTransform());
        RectTransform& rect = image.GetRectTransform();
        rect.SetAnchorMin({0, 0});
        rect.SetAnchorMax({0, 0});
        rect.SetSizeDelta(area.Size());
        rect.SetAnchoredPosition(area.Center());
        return image.GetGameObject();
    }

    // Each runs a frame.
    void Down(Vector2 at, int finger = 0) { Report({finger, TouchReport::Action::Down, at}); }
    void Move(Vector2 to, int finger = 0) { Report({finger, TouchReport::Action::Move, to}); }
    void Up(Vector2 at, int finger = 0) { Report({finger, TouchReport::Action::Up, at}); }
    void Report(const TouchReport& report) {
        input.ReportTouch(report);
        Step();
    }

    void Tap(Vector2 at) {
        Down(at);
        Up(at);
    }
    // The finger stays down.
    void Drag(Vector2 from, Vector2 to, int frames = 5) {
        Down(from);
        for (int i = 1; i <= frames; ++i) Move(Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
    }
    void Swipe(Vector2 from, Vector2 to) {
        Drag(from, to);
        Up(to);
    }

    Input& input = Service<Input>();
    Canvas& canvas = Spawn<Canvas>("Canvas");
};

}  // namespace vantro

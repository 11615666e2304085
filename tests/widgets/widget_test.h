// The fixture of the widgets' tests: fingers on a canvas of screen pixels, and a scroll view to fill.
#pragma once

#include "controls/pointer_test.h"
#include "engine/ui/scroll/scroll_view.h"

namespace vantro {

class WidgetTest : public PointerTest {
protected:
    static constexpr Vector2 middle{250, 400};

    // A rectangle of that size with a `T` on it, around `middle`.
    template <class T>
    T& Element(Vector2 size = {200, 100}) {
        auto& element = Spawn<T>("Element", &canvas.GetTransform());
        RectTransform& rect = element.GetRectTransform();
        rect.AnchorAt({0, 0});
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(middle);
        return element;
    }

    // A view of 300 x 300 around `middle`, with square items side by side along `axis`. It has yet to be laid out.
    template <class View>
    View& ViewOf(int count, float side, int axis = 0) {
        GameObject& object = Element<Image>({300, 300}).GetGameObject();
        auto& view = object.AddComponent<View>();
        view.horizontal = axis == 0;
        view.vertical = axis == 1;
        view.movementType = MovementType::Unrestricted;
        view.content = &Spawn<RectTransform>("Content", &object.GetTransform());
        view.content->SetPivot(axis == 0 ? Vector2(0, 0.5f) : Vector2(0.5f, 1));
        for (int i = 0; i < count; ++i) {
            RectTransform& item = Spawn<Image>(std::to_string(i), view.content).GetRectTransform();
            item.AnchorAt(view.content->Pivot());
            item.SetSizeDelta(Vector2(side));
            item.SetAnchoredPosition(Forward(axis) * side * (static_cast<float>(i) + 0.5f));
        }
        return view;
    }

    // The way in which a view's items follow each other.
    static Vector2 Forward(int axis) { return axis == 0 ? Vector2(1, 0) : Vector2(0, -1); }

    // The name of the item that is exactly in the middle of the view.
    static std::string Centered(const ScrollView& view) {
        for (const Transform* item : view.content->Children()) {
            if (glm::distance(Vector2(item->Position()), middle) < 0.01f) return item->Name();
        }
        return "none";
    }

    // Drags from the middle for that many frames, lets go and waits for any glide.
    void Turn(Vector2 way, int frames) {
        Drag(middle, middle + way, frames);
        Up(middle + way);
        Step(60);
    }

    // Whether a tap there would go to the object.
    static bool Reaches(Vector2 point, const GameObject& object) {
        const std::vector<RaycastResult> hits = Service<EventSystem>().RaycastAll(point);
        return !hits.empty() && hits.front().gameObject == &object;
    }
};

}  // namespace vantro

// The base of the controls. It follows the pointers over it, and shows its state by tinting a graphic.
#pragma once

#include "engine/ui/events/handlers.h"
#include "engine/ui/graphic/graphic.h"

namespace vantro {

enum class SelectionState { Normal, Highlighted, Pressed, Disabled };

enum class Transition { None, ColorTint };
void Describe(Description<Transition>& type);

// The tint of each state; it multiplies the graphic's own colour.
struct ColorBlock {
    static void Describe(Description<ColorBlock>& type);

    Color normalColor = Color::white;
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.8f, 0.8f, 0.8f, 1};
    Color disabledColor{0.8f, 0.8f, 0.8f, 0.5f};
    float fadeDuration = 0.1f;

    Color Of(SelectionState state) const;
};

class Selectable : public UiBehaviour,
                   public PointerEnterHandler,
                   public PointerExitHandler,
                   public PointerDownHandler,
                   public PointerUpHandler {
public:
    static void Describe(Description<Selectable>& type);

    bool interactable = true;
    Transition transition = Transition::ColorTint;
    Ref<Graphic> targetGraphic;  // Its object's own, unless set before it wakes.

    const ColorBlock& Colors() const { return colors_; }
    void SetColors(const ColorBlock& colors);

    // It is enabled, and neither its own switch nor a canvas group forbids it.
    bool IsInteractable() const;

    void OnPointerEnter(PointerEventData& event) override;
    void OnPointerExit(PointerEventData& event) override;
    void OnPointerDown(PointerEventData& event) override;
    void OnPointerUp(PointerEventData& event) override;

protected:
    // Shows the state: when it is enabled, and after each change.
    virtual void DoStateTransition(SelectionState state, bool instant);
    bool Accepts(const PointerEventData& event) const { return event.button == InputButton::Left && IsInteractable(); }

    // An override calls these too.
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    SelectionState CurrentState() const;
    void Show(SelectionState state, bool instant);
    void ShowChange();

    ColorBlock colors_;
    SelectionState shown_ = SelectionState::Normal;
    int pointersInside_ = 0;
    int pointersDown_ = 0;
};

}  // namespace vantro
